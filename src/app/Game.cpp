/*
 * Assembles the game in a fixed order: the platform, the settings read from the assets folder, the
 * local services with their placeholder looks, then the scenes. A scene is registered as a name
 * with a build function, which is handed over here and not called.
 */
#include "app/Game.h"

#include "ADstuff/AppSettings.h"
#include "ADstuff/promotion/FullScreen_IntersController.h"
#include "content/scenes/citysmash/CityScene.h"
#include "content/scenes/map/MapScenes.h"
#include "content/scenes/menu/MainScene.h"
#include "content/scenes/openworld/OpenWorldScene.h"
#include "content/scenes/runner/RunnerScene.h"
#include "content/scenes/selection/SelectionScene.h"
#include "content/scenes/startup/StartupScene.h"
#include "content/services/Placeholders.h"
#include "content/services/SceneAds.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/local/LocalServices.h"

namespace brontar {

void installGame(World& world, const PlatformSettings& settings) {
    installPlatform(world, settings);

    // Services.
    world.install<AppSettings>(AppSettings::read(settings.folders.assets));
    installLocalServices(world, services::placeholderLooks());

    Scenes& scenes = world.scenes();
    scenes.add("Startup", startup::buildStartupScene);
    scenes.add("MainScene", menu::buildMainScene);
    // The controller unloads its scene by this same constant, so the two names cannot drift apart.
    scenes.add(FullScreen_IntersController::kScene, services::buildHouseInterstitial);

    scenes.add("GamePlay2", citysmash::buildScene);
    scenes.add("Brontar_GamePlay", selection::buildScene);

    scenes.add(runner::kSceneName, runner::buildScene);

    // The map levels register their own scenes, so they get the world.
    maplevels::addScenes(world);

    scenes.add(openworld::kSceneName, openworld::buildScene);
}

} // namespace brontar
