// Trees, street furniture and the other things that stand about and have no moving parts.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class Tree { Oak, Pine, Poplar, Blossom, Palm, Bush };
inline constexpr int kTreeCount = int(Tree::Bush) + 1;

/// 6 to 9 m high, but for the bush. Variants differ in shade and shape, and any number will do.
const Piece& treeArt(Tree tree, int variant = 0);

enum class Prop {
    // Streets. Lamps and lights reach out along z, over the road.
    Lamp,
    TrafficLight,
    Hydrant,
    Bin,
    Bench,
    PostBox,
    BusStop,
    Billboard,
    Fountain,
    Statue,
    MarketStall,
    // Courses. A ramp is a wedge that fills its size and rises along z.
    Cone,
    Barrier,
    Ramp,
    // Docks and works. Boats float with their origin on the water.
    Container,
    Crates,
    Barrels,
    OilTank,
    GasSphere,
    RefineryColumn,
    WaterTower,
    DockCrane,
    TowerCrane,
    Lighthouse,
    Sailboat,
    Tugboat,
    CargoShip,
    // The army's base. A fence is one length, along x.
    Watchtower,
    Tent,
    Sandbags,
    Fence,
    Radar,
    Helipad,
    // The railway. A track is one length, along z, and so is the platform.
    Track,
    Platform,
    Locomotive,
    Carriage,
};
inline constexpr int kPropCount = int(Prop::Carriage) + 1;

/// Variants differ in colour, where a prop has a choice, and any number will do.
const Piece& propArt(Prop prop, int variant = 0);

} // namespace brontar::art
