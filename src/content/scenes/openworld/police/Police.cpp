/*
 * Sets up the police and the armed enemies, with the stars and points that the player sees.
 * addPolice gives the manager one spawner for each wanted star and the robot, all switched off,
 * and points the hub at the first spawner. The spawners and the dispatch object read the player,
 * the monster and the traffic's middle from the hub, so those must be in place before. The enemies
 * have a single spawner that is given all their variants.
 */
#include "content/scenes/openworld/police/Police.h"

#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/police/Fighters.h"
#include "content/widgets/Widgets.h"
#include "openworld/combat/EnemySpawner.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/SirenManager.h"
#include "openworld/police/WantedStarsManager.h"
#include "platform/scene/Scenes.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

/// A spawner's first car leaves almost at once; after that the player gets a breather between cars.
constexpr float kFirstCarSeconds = 2, kSecondsBetweenCars = 35;
// The variants also differ in gun and reaction time: two carry pistols and two rifles.
constexpr int kEnemyVariants = 4;

void addPointsBar(Handles& handles) {
    Object& panel =
        patch(handles.roamingHud, "Points", at(kTopLeft, {216, -114}, {450, 80}), kSlateTone.dark.withAlpha(0.85f), 16)
            .object();
    WantedStarsManager& points = handles.hub.object().add<WantedStarsManager>();
    // Five stars of 120 points make up the total of 600, so change these two and the number of
    // stars together.
    points.StarProgressBarFullValue = 120;
    points.totaldestructpoints = 600;
    points.StarProgressBar = bar(panel, "StarProgressBar", at(kTopLeft, {10, -8}, {260, 32}), kOrangeTone, 0);
    points.TargetTxt = label(panel, "TargetTxt", at(kTopLeft, {10, -8}, {260, 32}), "", kSmallestText);
    points.Stars = stars(panel, "PointStars", at(kTopRight, {-8, -8}, {160, 32}), 5);
    points.Destructtext = label(panel, "Destructtext", at(kBottom, {0, 4}, {440, 34}), "", kSmallestText);
}

std::vector<Ref<Object>> addWantedStars(Handles& handles) {
    Object& row = group(handles.roamingHud, "Wanted", at(kTopLeft, {216, -71}, {244, 40}));
    icon(row, "Badge", at(kMidLeft, {0, 0}, {40, 40}), Icon::Police);
    // The row has as many stars as there are police levels, the same count that sets the number of
    // spawners.
    return stars(row, "WantedStars", at(kMidRight, {0, 0}, {200, 40}), PoliceManager::kTopLevel);
}

std::vector<Ref<Object>> addSpawnPoints(Object& police) {
    Object& folder = police.create("SpawnPoints");
    std::vector<Ref<Object>> points;
    for (const Pose& pose : layout::policeSpawns()) points.emplace_back(folder.create("SpawnPoint").setPose(pose));
    return points;
}

// Takes the points by value, so that shuffling them here leaves the caller's list as it was for
// the next star.
Object& addSpawner(Object& police, const MainControllerOpenWorld& hub, std::vector<Ref<Object>> points, int star) {
    // A spawner takes the first point that will do, so each has its own order and its cars come from their own side.
    Random order(std::uint64_t(star) + 1);
    // Swaps each place, from the last down, with a random one at or before it. The seed depends
    // only on the star, so a star has the same order in every run. The size is made an int before
    // the subtraction, so an empty list gives -1 and the loop does not run.
    for (int i = int(points.size()) - 1; i > 0; --i) std::swap(points[i], points[order.between(0, i)]);

    PoliceAISpawner& spawner = police.create("PoliceSpawner" + toText(star)).add<PoliceAISpawner>();
    spawner.RobotAIPrefab = {policeCar()};
    spawner.SpawnPoints = std::move(points);
    spawner.MinDist = 55;
    spawner.MaxDist = 125;
    spawner.SpawnDelay = kSecondsBetweenCars;
    // The clock starts at 35 - 2 = 33, which leaves 2 seconds to the first car.
    spawner.time = kSecondsBetweenCars - kFirstCarSeconds;
    spawner.drivingLimit = star == 1 ? 2 : 1;
    spawner.Gangster = hub.OnFootPlayer;
    // There may be no monster mode, and then the spawner's monster stays unset.
    if (const auto monster = hub.BrontorMode ? hub.BrontorMode->getInChildren<Player_Controller>(true) : nullptr)
        spawner.Brontar = monster->object();
    spawner.object().setActive(false);
    return spawner.object();
}

void addSirenManager(Object& police, const MainControllerOpenWorld& hub) {
    Object& dispatch = police.create("Dispatch");
    // There is no car round this one: it gets no agent, door or officer, only the flag and a
    // target. Code that goes through every PoliceCar has to allow for that.
    PoliceCar& listener = dispatch.add<PoliceCar>();
    listener.UseForCamShowOnly = true;
    listener.Target = hub.TrafficMid;
    dispatch.add<SirenManager>();
}

} // namespace

void addPolice(Handles& handles) {
    Object& police = handles.scene.create("Police");
    PoliceManager& manager = police.add<PoliceManager>();
    manager.stars = addWantedStars(handles);
    addPointsBar(handles);

    const std::vector<Ref<Object>> points = addSpawnPoints(police);
    // Stars count from 1 and the list from 0, so star 1 has its spawner at index 0.
    for (int star = 1; star <= PoliceManager::kTopLevel; ++star)
        manager.PoliceSpawners.emplace_back(addSpawner(police, handles.hub, points, star));
    // The points call out the same cars as the first star.
    handles.hub.policeaispawner = manager.PoliceSpawners[0];
    addSirenManager(police, handles.hub);

    // The robot is built in full here and then put to sleep, so waking him only takes switching
    // the object on.
    manager.RobotAi = police.create("PoliceRobot");
    buildPoliceRobot(*manager.RobotAi);
    manager.RobotAi->setActive(false);
}

void addEnemies(Handles& handles) {
    handles.hub.Enemy_Spawner = handles.scene.create("EnemySpawner");
    EnemySpawner& spawner = handles.hub.Enemy_Spawner->add<EnemySpawner>();
    spawner.player = handles.hub.OnFootPlayer;
    // The variant is stored in each template, so the place in this list is also the variant's
    // number.
    for (int variant = 0; variant < kEnemyVariants; ++variant) spawner.enemyPrefab.push_back(armedEnemy(variant));
}

} // namespace brontar::openworld
