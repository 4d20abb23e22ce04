// The player's foes on the ground: the police with their stars and points, and the gangs of armed enemies.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

/// After the hero and the monster, whom the police must know.
void addPolice(Handles& handles);
void addEnemies(Handles& handles);

} // namespace brontar::openworld
