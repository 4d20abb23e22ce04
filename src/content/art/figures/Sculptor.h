// A mesh builder that knows a skeleton, with the parts that creatures are made of.
#pragma once

#include "content/art/figures/Skeleton.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::art {

inline constexpr Color kIvory = rgb(0xFFF6DC);
inline constexpr Color kPupil = rgb(0x191428);

class Sculptor : public MeshBuilder {
public:
    /// The hide's pattern fills the first part of a monster's textures, and the second is left blank.
    static constexpr UvRegion kHideUv{{0, 0}, {1, 0.75f}}, kBlankUv{{0.5f, 0.88f}, {0.5f, 0.88f}};

    /// Figures show a little of their colour in any shade, so that they stand out from the city.
    static constexpr float kLuminance = 0.28f;

    explicit Sculptor(const Skeleton& skeleton) : body(skeleton) {}

    // What the next solids are made of, and which bone carries them.
    Sculptor& hide(Color color, int bone) { return stuff(color, bone, kHideUv, true, kLuminance); }
    Sculptor& soft(Color color, int bone) { return stuff(color, bone, kBlankUv, true, kLuminance); }
    Sculptor& hard(Color color, int bone) { return stuff(color, bone, kBlankUv, false, kLuminance); }
    /// Faceted, with the hide's pattern.
    Sculptor& rock(Color color, int bone) { return stuff(color, bone, kHideUv, false, kLuminance); }
    Sculptor& light(Color color, int bone, float glowing = 0.75f) {
        return stuff(color, bone, kBlankUv, false, glowing);
    }

    /// Makes the right side, and mirrors it.
    void bothSides(const std::function<void()>& makeRight);
    /// From the pelvis up; each ring follows the hips or the chest by its height.
    void trunk(std::vector<TubePoint> rings, int sides = 10);
    /// The limb that starts at `bone`. The radii are at its root, upper half, middle joint, lower half and end.
    void limb(int bone, std::array<float, 5> radii, Color upper, Color lower, int sides = 7);
    /// The radii are at its three joints and at `end`.
    void tail(Vec3 end, std::array<float, 4> radii, int sides = 7);
    /// Tapers to a point along the path.
    void horn(const std::vector<Vec3>& path, float radius, int sides = 5);
    void spike(Vec3 base, Vec3 tip, float radius, int sides = 4);
    void crystal(Vec3 base, Vec3 tip, float radius);
    /// A row of hooked claws about `middle`, `apart` from each other.
    void claws(Vec3 middle, Vec3 apart, Vec3 along, Vec3 hook, float radius, int count = 3);
    /// Half an ellipsoid, open at its flat side; a negative height makes a bowl.
    void dome(Vec3 base, Vec3 radii, int sides = 10);
    /// A flat outline that shows from both sides.
    void sheet(std::vector<Vec3> outline);

    struct Eye {
        Vec3 centre;
        float radius;
        Color iris, lid;
        /// Degrees outwards from straight ahead.
        float splay = 18;
        /// Degrees that the lid slopes down towards the nose.
        float scowl = 24;
    };
    /// On the head.
    void eye(const Eye& eye);

    struct Maw {
        /// The middle of where the jaws meet.
        Vec3 centre;
        /// The radii of the two jaws.
        Vec3 upper, lower;
        Color upperColor, lowerColor;
        int teeth = 6;
        float toothLength = 0.03f;
    };
    /// Two jaws with teeth and a tongue.
    void maw(const Maw& maw);

    const Skeleton& body;

private:
    Sculptor& stuff(Color color, int bone, UvRegion region, bool smoothed, float glowing);
    void teeth(Vec3 centre, Vec3 jaw, int count, float length);
};

} // namespace brontar::art
