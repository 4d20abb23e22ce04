// What a mission shows: its offer, its loading picture, the display while driving, and the complete panel.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addMissionScreens(Handles& handles);

} // namespace brontar::openworld
