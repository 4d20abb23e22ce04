// The loading screen of the smash modes.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::loading {

/// A `LoadingManager` with its canvas. Every scene that loads through it should carry one; only the first stays.
void addLoadingScreen(Scene& scene);

} // namespace brontar::loading
