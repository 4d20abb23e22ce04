// "GamePlay2": the scene of all the city levels.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::citysmash {

void buildScene(Scene& scene);

} // namespace brontar::citysmash
