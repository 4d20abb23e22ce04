// The shrinking safe zone: its wall, its outline on the map, and what a player outside it is shown.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addSafeZone(Handles& handles);

} // namespace brontar::openworld
