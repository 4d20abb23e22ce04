// "Brontar_GamePlay": the monsters on show in a town square, with their stats and prices.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::selection {

void buildScene(Scene& scene);

} // namespace brontar::selection
