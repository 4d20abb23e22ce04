// The vehicles that the player can take: their parked and drivable templates, and those standing about in town.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

/// Also the driving controls and camera, and the character's means of getting in. It needs the character.
void addVehicles(Handles& handles);

} // namespace brontar::openworld
