// The main menu's scene.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::menu {

void buildMainScene(Scene& scene);

} // namespace brontar::menu
