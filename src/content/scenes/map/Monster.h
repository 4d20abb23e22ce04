// The player's monster in a level, and the camera that follows it.
#pragma once

#include "maplevels/monster/PlayerCollidersScripts.h"
#include "platform/render/Bounds.h"

namespace brontar::maplevels {

/// This one carries the laser turret.
inline constexpr int kLaserMonster = 6;

/// The chosen monster, under the selector of all seven.
PlayerCollidersScripts& addMonster(Scene& scene, Pose start);
/// Its steps raise spray while it is over one of the basins.
void splashIn(Object& monster, std::vector<Bounds> basins);
/// Its start lets time run. `reach` is how far one can see.
void addCamera(Scene& scene, Object& monster, float reach);

} // namespace brontar::maplevels
