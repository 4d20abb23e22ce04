// The car missions: their start zones, their courses, the arrow and the confetti, and their panels.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addMissions(Handles& handles);

} // namespace brontar::openworld
