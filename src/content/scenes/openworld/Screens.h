// The open world's own screens: the counters and the pause button, the fades, and the pause, death and offer panels.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addScreens(Handles& handles);

} // namespace brontar::openworld
