// A grid of streets with its kerbs, markings, crossings, pavements, parks and water. It draws only the ground, and
// hands back the places where a scene may put things.
#pragma once

#include "content/art/Buildings.h"

namespace brontar::art {

/// The roads lie at height 0 and the blocks this many metres above.
inline constexpr float kKerbHeight = 0.12f;

enum class Ground {
    // These are divided into lots.
    Paved,
    Gardens,
    Yard,
    // These are not.
    Park,
    Plaza,
    CarPark,
    /// A basin with a quay around it. Its surface is level with the roads.
    Water,
    Field,
    Tarmac,
    Airfield,
};

/// Several cells of the grid made into one block, with no roads through it.
struct Site {
    int column = 0, row = 0, columns = 1, rows = 1;
    Ground ground = Ground::Field;
};

/// Lengths are in metres, before `scale`. Columns run along x and rows along z, with the middle on the origin.
struct StreetPlan {
    int columns = 8, rows = 8;
    /// Paved if not given.
    std::function<Ground(int column, int row)> groundAt;
    std::vector<Site> sites;
    /// A block is this many lots along x, and two along z.
    int lotsAlong = 2;
    float lotSize = kLotSize;
    float roadWidth = 12;
    float pavementWidth = 3.5f;
    float scale = 1;
    /// Paints a pool of light under each lamp's spot.
    bool night = false;
    std::uint64_t seed = 1;
};

/// All of it in the parent's space, with the scale applied.
struct Streets {
    struct Block {
        int column, row;
        Ground ground;
        Vec3 centre;
        /// From kerb to kerb, in x and z.
        Vec2 size;
        /// The corners of a walk round the middle of its pavement.
        std::array<Vec3, 4> walk;
    };
    /// Something that belongs to a block. It faces the road; a parking spot faces along it.
    struct Spot {
        Pose pose;
        int column, row;
        Ground ground;
    };
    /// The centre line between two neighbouring junctions, given as their indexes.
    struct Road {
        int from, to;
    };

    Ref<Object> root;
    /// In x and z, out to the far edge of the pavement that runs round it all.
    Vec2 size;
    std::vector<Block> blocks;
    std::vector<Spot> lots, lamps, trees, parking;
    /// For hydrants, bins, benches and the like; for traffic lights; and for a fountain or statue in each plaza.
    std::vector<Spot> furniture, signals, centrepieces;
    std::vector<Vec3> junctions;
    std::vector<Road> roads;
    /// From a road's centre line to the middle of a lane, clear of the parked cars.
    float laneOffset = 0;
};

Streets addStreets(Object& parent, const StreetPlan& plan);

} // namespace brontar::art
