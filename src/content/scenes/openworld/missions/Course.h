// Builds one level of a mission from its plan: the road and what stands on it, its fail zones and its finish.
#pragma once

#include "openworld/missions/LevelManager.h"

namespace brontar::openworld {

/// A new child of `ground`, which stands in the middle of the mode's course ground. It starts switched off.
LevelsData addCourse(Object& ground, int mode, std::size_t index);

} // namespace brontar::openworld
