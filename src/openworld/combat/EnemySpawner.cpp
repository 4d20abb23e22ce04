/*
 * Keeps a group of enemies near the player. `onFrame` starts a countdown when the list of active
 * enemies is empty, places a group when it ends, and starts a leash routine for those too far off.
 * The pool is a separate path: `placeEnemy` spawns from the templates and takes nothing from it.
 */
#include "openworld/combat/EnemySpawner.h"

#include "openworld/combat/EnemyHealth.h"
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

constexpr int kCandidates = 10;
/// Metres.
constexpr float kElbowRoom = 3, kRayHeight = 100, kRayReach = 200, kDropHeight = 0.5f;
constexpr float kPooledCorpseSeconds = 2;

} // namespace

void EnemySpawner::onFrame() {
    // The flag lets the timer be set once; otherwise an empty list would reset it in every frame.
    // The first group waits the full delay too, unless one is placed from outside.
    if (activeEnemies.empty() && !allEnemiesDead) {
        allEnemiesDead = true;
        respawnTimer = respawnDelay;
    }
    if (allEnemiesDead) respawnTimer -= clock().delta();
    // Must come before the loop below, which dereferences the entries. As the test for an empty
    // list is above, a group that was destroyed starts its countdown in the next frame.
    std::erase(activeEnemies, nullptr);
    if (!player) return;

    if (allEnemiesDead && respawnTimer <= 0) {
        allEnemiesDead = false;
        SpawnEnemies();
    }
    for (const auto& enemy : activeEnemies)
        if (std::ranges::count(pendingLeashRespawn, enemy) == 0 && beyondLeash(*enemy)) run(leash(enemy));
}

void EnemySpawner::SpawnEnemies() {
    for (int i = 0; i < maxActiveEnemies; ++i) placeEnemy();
}

void EnemySpawner::ForceRespawn() {
    if (!activeEnemies.empty()) return;
    allEnemiesDead = false;
    SpawnEnemies();
}

void EnemySpawner::placeEnemy() {
    if (enemyPrefab.empty()) return logWarning("No available enemies in pool!");
    const Template& kind = random().pick(enemyPrefab);
    Object& enemy = world().spawn(kind, placementPoint());
    enemy.setActive(true);
    activeEnemies.emplace_back(enemy);
    ++spawnEnemy;
}

Vec3 EnemySpawner::placementPoint() {
    for (int tried = 1;; ++tried) {
        const Vec3 point = candidatePoint();
        const auto crowds = [&](const auto& enemy) { return enemy && distance(enemy->position(), point) < kElbowRoom; };
        // The tenth candidate is taken even if it is crowded, which ends the loop.
        if (tried == kCandidates || std::ranges::none_of(activeEnemies, crowds)) return point;
    }
}

Vec3 EnemySpawner::candidatePoint() {
    const Vec2 drawn = random().inCircle();
    // The drawn point gives no more than a direction; the distance is the larger of the two
    // settings, so 10 and 5 give 10 metres. `player` must be set by now.
    const Vec3 point =
        player->position() + normalized({drawn.x, 0, drawn.y}) * std::max(spawnRadius, minDistanceFromPlayer);
    const auto ground = use<Physics>().ray(point + kUp * kRayHeight, -kUp, kRayReach);
    return ground ? ground->point + kUp * kDropHeight : point;
}

bool EnemySpawner::beyondLeash(const Object& enemy) const {
    return player && distance(enemy.position(), player->position()) > maxDistanceFromPlayer;
}

Routine EnemySpawner::leash(Ref<Object> enemy) {
    // Being on this list keeps `onFrame` from starting a second routine for the same enemy.
    // Distance is tested before and after the wait, not during it: one who is back within 30
    // metres when the 5 seconds end stays where he is.
    pendingLeashRespawn.push_back(enemy);
    co_await waitSeconds(leashRespawnDelay);
    if (enemy && enemy->active() && beyondLeash(*enemy)) enemy->setPosition(placementPoint());
    std::erase(pendingLeashRespawn, enemy);
}

void EnemySpawner::InitializePool() {
    for (int i = 0; i < poolSize; ++i) {
        Object& enemy = world().spawn(random().pick(enemyPrefab));
        enemy.setActive(false);
        Ref<EnemyHealth> health = enemy.get<EnemyHealth>();
        if (!health) health = enemy.add<EnemyHealth>();
        health->OnDeath.subscribe(*this, [this](Object& dead) { HandleEnemyDeath(dead); });
        enemyPool.emplace_back(enemy);
    }
}

Ref<Object> EnemySpawner::GetInactiveEnemy() const {
    const auto spare = std::ranges::find_if(enemyPool, [](const auto& enemy) { return enemy && !enemy->active(); });
    return spare == enemyPool.end() ? nullptr : *spare;
}

void EnemySpawner::HandleEnemyDeath(Object& enemy) {
    // He leaves both lists at once, so the next countdown can start while the corpse still lies
    // there for its two seconds.
    std::erase(activeEnemies, &enemy);
    std::erase(pendingLeashRespawn, &enemy);
    callAfter(kPooledCorpseSeconds, [this, corpse = Ref(enemy)] {
        if (!corpse) return;
        --spawnEnemy;
        corpse->setActive(false);
        corpse->destroy();
    });
}

} // namespace brontar
