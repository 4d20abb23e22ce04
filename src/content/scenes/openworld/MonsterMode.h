// The portal with its warning and timeline, the monster's rampage behind it, and the way back by parachute.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

void addMonsterMode(Handles& handles);

} // namespace brontar::openworld
