// A level of the monster map, as its row of the table describes it.
#include "content/scenes/map/MapScenes.h"

#include "content/art/Looks.h"
#include "content/art/Portraits.h"
#include "content/scenes/map/Army.h"
#include "content/scenes/map/LevelScreens.h"
#include "content/scenes/map/Managers.h"
#include "content/scenes/map/MapWidgets.h"
#include "content/scenes/map/Monster.h"
#include "content/scenes/map/Town.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/services/SceneAds.h"
#include "frame/Layers.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/levels/LevelsController.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "platform/physics/Physics.h"

namespace brontar::maplevels {
namespace {

/// How far one can see.
constexpr float kReach = 27;
// The town must have at least this many junctions, since taking a longer tail of the span than it
// holds is undefined.
constexpr std::size_t kLootPlaces = 6;

void addLight(Scene& scene, const LevelPlan& plan) {
    // Prepared for day levels as well, because the controller is given the night colours in either
    // case.
    const Look night = art::nightLook(kReach);
    const Look day = plan.setting == Setting::Refinery ? art::duskLook(kReach) : art::dayLook(kReach);
    Object& sky = scene.create("Environment");
    sky.add<Environment>(plan.rules.dayTime == DayNightTimes::Night ? night : day);
    auto& controller = sky.add<LevelsController>();
    // The controller halves the moon's intensity.
    controller.nightLightColor = night.sunColor.shaded(2 * night.sunIntensity);
    controller.nightFogColor = night.fogColor;
    controller.nightAmbientColor = night.shadeColor;
}

// The general smash rules come first and the trees' own are set after them. Trees and their
// fellers then meet nothing but each other, so a tree's wide box does not block anything else.
void separateLayers(World& world) {
    smash::separateLayers(world);
    Physics& physics = world.use<Physics>();
    physics.setLayerMeetsOnly(layers::kTrees, layerMask(layers::kTreeFeller));
    physics.setLayerMeetsOnly(layers::kTreeFeller, layerMask(layers::kTrees));
}

} // namespace

// The order matters: the town supplies the start, the basins and the junctions, the camera needs
// the monster, and the loot needs the button that the display creates.
void buildLevel(Scene& scene, const LevelTable& table, int index) {
    const LevelPlan& plan = table.at(std::size_t(index));
    // The scene decides which level is being played, however it came to be loaded.
    addManagers(scene, table).currentLevel = index;
    services::addGameplayAds(scene);
    separateLayers(scene.world());
    addLight(scene, plan);

    // Seeding by index gives a level the same town on every visit, and different levels different
    // seeds.
    const Town town = addTown(scene, plan, std::uint64_t(index) + 1);
    PlayerCollidersScripts& monster = addMonster(scene, town.start);
    splashIn(monster.object(), town.basins);
    addCamera(scene, monster.object(), kReach);
    // Must be set before the loot drops below, which reach the button through it.
    monster.uiController = addLevelDisplay(scene);

    addArmy(scene, plan, town.junctions);
    // The army takes its posts from the front of the same list, so chests and spawn points share a
    // junction only when the spawn points run into the last six.
    addLootDrops(scene, std::span(town.junctions).last(kLootPlaces), *monster.uiController->lootboxButton);
    art::addPortraitStudio(scene.create("Portraits"), chosenMonster(monster.prefs()));
    clickInWindows(scene);
}

} // namespace brontar::maplevels
