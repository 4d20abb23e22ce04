// The building kit: every kind in many variants, each with the stages in which it comes down.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class BuildingKind {
    // These fit a lot of `kLotSize`.
    House,      ///< 6 to 10 m high, 2 stages.
    Shop,       ///< 5 to 11 m, 2 stages.
    Terrace,    ///< A row of narrow town houses: 13 m, 2 stages.
    Block,      ///< Flats: 14 to 24 m, 3 stages.
    Office,     ///< 20 to 30 m, 3 stages.
    Tower,      ///< 35 to 60 m, 4 stages.
    Factory,    ///< 9 m and its chimneys, 2 stages.
    Warehouse,  ///< 9 m, 2 stages.
    GasStation, ///< 6 m, 2 stages.
    TownHall,   ///< With a clock tower: 24 m, 3 stages.
    Hospital,
    FireStation,
    PoliceStation,
    Barracks,
    ControlTower,
    // These need the room of four lots.
    Hangar,
    Terminal,
};
inline constexpr int kBuildingKindCount = int(BuildingKind::Terminal) + 1;
/// Any variant number will do: they repeat after this many.
inline constexpr int kBuildingVariants = 12;
/// The side of a lot in metres.
inline constexpr float kLotSize = 20;

/// A slice of a building that breaks off at once. In metres, from the building's origin.
struct BuildingStage {
    Vec3 centre, size;
    /// What stands when this stage and those above it have gone; after the last, a heap of rubble.
    MeshPtr remains, farRemains;
};

struct BuildingArt : Piece {
    /// In the order they break: from the top down.
    std::vector<BuildingStage> stages;
};

const BuildingArt& buildingArt(BuildingKind kind, int variant = 0);

struct PlacedBuilding {
    /// Carries the pose, the scale and the one model.
    Object& root;
    const BuildingArt& art;
    /// An empty child at the middle of each of the art's stages. Switch one off, as the rules do with an intact part,
    /// and the model shows the building without that stage and those above it.
    std::vector<Ref<Object>> stages;
};

PlacedBuilding placeBuilding(Object& parent, const BuildingArt& art, Pose localPose = {}, float scale = 1);

} // namespace brontar::art
