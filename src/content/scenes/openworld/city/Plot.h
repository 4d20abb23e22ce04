// Puts things down in the city, each with the collider, tag and rules of its sort, and remembers the room they take.
#pragma once

#include "content/art/Props.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/smash/Destructibles.h"

namespace brontar::openworld::city {

class Plot {
public:
    /// What the map shows of something.
    struct Outline {
        Pose pose;
        Vec3 size;
        Color color;
    };

    /// Metres from the camera: in a town this large most trees have to go early.
    static constexpr float kTreesUpTo = 170;

    explicit Plot(Object& city);

    /// Shells, rockets and the monster bring it down.
    Object& building(art::BuildingKind kind, int variant, Pose pose, float scale = 1);
    /// The monster breaks it, and so does a fast car if it is slight.
    Object& prop(const art::Piece& piece, smash::Stuff stuff, Pose pose, float scale = 1);
    Object& prop(art::Prop kind, int variant, Pose pose, float scale = 1);
    Object& tree(art::Tree kind, int variant, Pose pose, float scale = 1, float drawDistance = kTreesUpTo);
    /// Blows up when shot, or trodden on by the monster. The piece has to outlive it.
    void explosive(const art::Piece& piece, Pose pose);
    /// Only for the eye.
    Object& decor(const art::Piece& piece, Pose pose, float scale = 1);
    /// A box that nothing breaks, standing on `base` in the owner's space. The monster strides through it.
    static void makeSolid(Object& owner, Vec3 size, Vec3 base = kZero);
    Object& scenery() const { return scenery_; }

    void reserve(Vec3 centre, float radius) { reserved_.emplace_back(centre, radius); }
    bool isFree(Vec3 point) const;
    void mark(Outline outline) { outlines_.push_back(outline); }
    const std::vector<Outline>& outlines() const { return outlines_; }

private:
    Object &buildings_, &props_, &scenery_;
    std::vector<std::pair<Vec3, float>> reserved_;
    std::vector<Outline> outlines_;
};

} // namespace brontar::openworld::city
