// Places small groups of armed enemies round the player, a while after the last group is gone, and brings back
// those who are left behind.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class EnemySpawner : public Component {
public:
    static inline Ref<EnemySpawner> Instance;

    std::vector<Template> enemyPrefab;
    /// Whatever the player controls.
    Ref<Object> player;
    float spawnRadius = 10, minDistanceFromPlayer = 5;
    int poolSize = 10;
    /// The size of a group.
    int maxActiveEnemies = 2;
    /// Seconds from the moment that none is left to the next group.
    float respawnDelay = 60;
    /// An enemy who stays beyond this leash for that many seconds is placed afresh.
    float maxDistanceFromPlayer = 30, leashRespawnDelay = 5;

    std::vector<Ref<Object>> enemyPool, activeEnemies, pendingLeashRespawn;
    /// The countdown runs.
    bool allEnemiesDead = false;
    float respawnTimer = 0;
    int spawnEnemy = 0;

    void SpawnEnemies();
    void ForceRespawn();
    int GetActiveEnemyCount() const { return int(activeEnemies.size()); }

    // An optional pool of enemies made in advance.
    void InitializePool();
    Ref<Object> GetInactiveEnemy() const;
    void HandleEnemyDeath(Object& enemy);

    void onStart() override { Instance = this; }
    void onFrame() override;
    /// Its routines end with it, and would leave their enemies off the leash for good.
    void onDisable() override { pendingLeashRespawn.clear(); }

private:
    void placeEnemy();
    Vec3 placementPoint();
    Vec3 candidatePoint();
    bool beyondLeash(const Object& enemy) const;
    Routine leash(Ref<Object> enemy);
};

} // namespace brontar
