// The city that the levels are played in: its streets, districts, traffic, defenders and walls.
#pragma once

#include "platform/scene/Scenes.h"

namespace brontar::citysmash {

struct Town {
    /// Its children hold the cars, the helicopters and the tanks, in the order of `Levels_Statement::VehicleGroup`.
    /// They start switched off.
    Object& vehicles;
    /// Open places for the monster to start at.
    std::vector<Ref<Object>> starts;
};

Town addTown(Scene& scene, bool night);

} // namespace brontar::citysmash
