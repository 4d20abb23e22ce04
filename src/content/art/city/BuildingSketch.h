// Puts a building together from the ground up, and works out its far model, its damaged states and its rubble.
#pragma once

#include "content/art/Buildings.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {

/// A rectangle of the plan, in x and z.
struct Footprint {
    Vec2 size{0, 0};
    Vec2 centre{0, 0};

    Vec3 at(float y) const { return {centre.x, y, centre.y}; }
    /// The middle of the front wall, just proud of it.
    Vec3 front(float y) const { return at(y) + kForward * (size.y / 2 + 0.06f); }
    Footprint grown(float by) const { return {size + 2 * by, centre}; }
};

class BuildingSketch {
public:
    static constexpr float kFloorHeight = 3.2f;
    static constexpr float kGroundFloorHeight = 4.4f;

    explicit BuildingSketch(std::uint64_t seed) : random(seed) {}

    Random random;
    /// Where the next walls or roof go. Walls raise it; set it back to build a wing.
    float level = 0;

    /// For what shows only from near by.
    Modeller& detail() { return stages_.back().close; }
    /// For what stands in for a detail from far away.
    Modeller& distant() { return stages_.back().distant; }
    /// For what shows from any distance.
    void solid(const std::function<void(Modeller&)>& model);

    void floors(Footprint plan, int count, const Facade& walls);
    /// One tall floor with the same picture on every side.
    void groundFloor(Footprint plan, UvRegion front, float height = kGroundFloorHeight, Color tint = kWhite);
    /// A projecting slab, which also roofs the step of a setback.
    void ledge(Footprint plan, Color color);
    void flatRoof(Footprint plan, Color parapet, Color deck);
    /// The ridge runs along x, or along z when `gableFront`.
    void gableRoof(Footprint plan, float rise, Color tiles, Color gable, bool gableFront = false);
    void hipRoof(Footprint plan, float rise, Color tiles);
    /// Scatters tanks, fans, sheds and the like over a flat roof.
    void clutter(Footprint plan, int count);
    /// Makes the building's size take this in. Walls and roofs do so by themselves.
    void claim(Footprint plan, float top);

    /// Ends a stage at the current level. When what is built next has gone, torn walls like these stand there.
    void breakLine(Footprint plan, const Facade& walls);
    BuildingArt finish(std::string name, const Facade& walls, Color roof);

private:
    struct Stage {
        Modeller close, distant;
        float base = 0;
        /// Of the torn walls at its base.
        Footprint tear;
        Facade walls;
    };

    void addTornWalls(Modeller& m, Footprint plan, float base, const Facade& walls, float height);
    void addRubble(BuildingStage& stage, Footprint plan, const BuildingArt& art, const Facade& walls);

    std::vector<Stage> stages_{1};
    /// Of the walls and roofs, without the details.
    Vec3 size_ = kZero;
};

} // namespace brontar::art
