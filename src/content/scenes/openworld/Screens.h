// The open world's own screens: the counters and the pause button, the fades, and the pause, death and offer panels.
#pragma once

#include "content/scenes/openworld/Handles.h"
#include "platform/scene/Action.h"

namespace brontar::openworld {

void addScreens(Handles& handles);
/// A button that leads into or out of a vehicle or a ride. They share one place, and start switched off.
ui::Button& addDoorButton(Handles& handles, const char* name, bool entering, const char* caption, Actions onClick = {});

} // namespace brontar::openworld
