/*
 * Waits for its moment and then spawns one vehicle, either in place or dropped from above.
 * `onStart` picks the prefab and spawns at once or takes the level's countdown as its timer;
 * `onFrame` then runs the timer down, and `triedToSpawn` stops it after the first attempt.
 */
#include "maplevels/monster/EnemiesSpawnPoints.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/Enemies.h"
#include "maplevels/monster/LandingsPlatform.h"
#include "platform/animation/Tweens.h"

namespace brontar::maplevels {

constexpr float kDropHeight = 10;
constexpr float kQuickestDropSeconds = 4, kSlowestDropSeconds = 6;

void EnemiesSpawnPoints::onStart() {
    switch (enemyType) {
    case EnemiesTypes::apcMini: prefabLink = apcMiniPrefab; break;
    case EnemiesTypes::apc: prefabLink = apcPrefab; break;
    case EnemiesTypes::tank: prefabLink = tankPrefab; break;
    case EnemiesTypes::none: break;
    }
    if (spawnOnStart) SpawnEnemies();
    else spawnTimer = LevelManagers::Instance()->countdownSeconds();
}

void EnemiesSpawnPoints::onFrame() {
    // In free play the timer never brings a vehicle; only `spawnOnStart` or a direct call does.
    if (triedToSpawn || playedLevel().freeplay) return;
    spawnTimer -= clock().delta();
    if (spawnTimer <= 0 || LevelManagers::Instance()->IsLevelTaskssDone()) SpawnEnemies();
}

void EnemiesSpawnPoints::SpawnEnemies() {
    triedToSpawn = true;
    const Quat heading = aroundAxis(kUp, float(random().between(-180, 179))) * object().rotation();
    Object& vehicle = world().spawn(prefabLink, object().position(), heading, &object());
    Enemies& enemy = *vehicle.get<Enemies>();
    // Copies just the flags, and must come before `EnemiesInit`, which decides by them whether the
    // vehicle stays.
    static_cast<ArmyFlags&>(enemy) = *this;
    if (spawnMode == SpawnModes::airdrop) dropFromTheSky(vehicle);
    spawned = true;
    enemy.EnemiesInit();
}

void EnemiesSpawnPoints::dropFromTheSky(Object& vehicle) {
    // The platform is spawned on the vehicle and so comes down with it; the tween's end tells it
    // to let go.
    const Ref<LandingsPlatform> platform = world().spawn(landingPrefab, vehicle).get<LandingsPlatform>();
    vehicle.setPosition(flat(object().position()) + kUp * kDropHeight);
    use<Tweens>()
        .moveY(vehicle, object().position().y, random().range(kQuickestDropSeconds, kSlowestDropSeconds))
        .then([platform] { platform->OnLanded(); });
}

} // namespace brontar::maplevels
