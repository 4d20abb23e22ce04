#include "app/Game.h"

#include "content/scenes/map/MapScenes.h"
#include "content/scenes/menu/MainScene.h"
#include "content/scenes/runner/RunnerScene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace brontar {

void installGame(World& world, const PlatformSettings& settings) {
    installPlatform(world, settings);

    // Services.

    Scenes& scenes = world.scenes();
    scenes.add("Startup", [](Scene& scene) { scene.world().scenes().load(1); });

    scenes.add("MainScene", menu::buildMainScene);

    // City smash.

    scenes.add(runner::kSceneName, runner::buildScene);

    maplevels::addScenes(world);

    // The open world.
}

} // namespace brontar
