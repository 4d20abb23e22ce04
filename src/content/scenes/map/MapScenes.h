// The scenes of the monster map: the map itself, its loading scene, and one for each level of its table.
#pragma once

#include "content/scenes/map/LevelTable.h"

namespace brontar {
class Scene;
class World;
} // namespace brontar

namespace brontar::maplevels {

/// Adds none when the level table is unusable.
void addScenes(World& world);

void buildMap(Scene& scene, const LevelTable& table);
void buildLevel(Scene& scene, const LevelTable& table, int index);

} // namespace brontar::maplevels
