// Bananas: the pickups of the courses, and those that are laid before a player who stands idle.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

/// A big one that turns above the road. It is collected anywhere across that width.
Object& addCourseBanana(Object& parent, Pose pose, float roadWidth);
void addIdleBananas(Handles& handles);

} // namespace brontar::openworld
