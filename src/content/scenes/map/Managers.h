// The object that every scene of the monster map brings along, of which only the first survives.
#pragma once

#include "content/scenes/map/LevelTable.h"
#include "platform/scene/Scenes.h"

namespace brontar::maplevels {

class LevelManagers;

/// Call it first, so that the managers wake before all that use them. Gives the level manager that will be in charge.
LevelManagers& addManagers(Scene& scene, const LevelTable& table);

} // namespace brontar::maplevels
