// The picture behind the level buttons: a toy island with the four districts, and a trail from level to level.
#pragma once

#include "platform/scene/Scenes.h"

namespace brontar::maplevels {

/// Where a level's button stands, in canvas units from the middle of the screen.
Vec2 stopOnTrail(int level, int levelCount);

/// With its own light and camera.
Object& addIsland(Scene& scene);

} // namespace brontar::maplevels
