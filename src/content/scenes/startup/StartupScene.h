// "Startup": the splash, and the services that last from here to the end of the run.
#pragma once

namespace brontar {
class Scene;
}

namespace brontar::startup {

void buildStartupScene(Scene& scene);

// Its parts.

/// The configuration reader and through it the ads, the connectivity gate, the broker and the analytics handler.
void addLastingServices(Scene& scene);
/// The monster in the city by night.
void addNightView(Scene& scene);

} // namespace brontar::startup
