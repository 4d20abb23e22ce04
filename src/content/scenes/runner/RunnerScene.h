// The growing-monster runner's scene.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::runner {

inline constexpr const char* kSceneName = "Scale_Man_Scene";
void buildScene(Scene& scene);

} // namespace brontar::runner
