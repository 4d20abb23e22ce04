// The two flyable helicopters with their camera and controls, the enemy planes, and the rings in the sky.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addFlight(Handles& handles);

} // namespace brontar::openworld
