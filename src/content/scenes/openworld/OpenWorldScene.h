// The open world: a city to drop into, and to roam on foot, on wheels and in the air.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::openworld {

inline constexpr const char* kSceneName = "OpenWorld";

void buildScene(Scene& scene);

} // namespace brontar::openworld
