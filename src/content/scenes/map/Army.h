// What comes down on a level: the army's vehicles, and the lootboxes.
#pragma once

#include "content/scenes/map/LevelTable.h"
#include "platform/scene/Scenes.h"

#include <span>

namespace brontar::maplevels {

/// A spawn point for each vehicle of the hardest difficulty, on the first of `posts`.
void addArmy(Scene& scene, const LevelPlan& plan, std::span<const Vec3> posts);
/// Chests drop over `places`, but not while `uiButton` is shown.
void addLootDrops(Scene& scene, std::span<const Vec3> places, Object& uiButton);

} // namespace brontar::maplevels
