// A place where one vehicle of the army arrives: once the tasks are done, or else when the time has run out.
#pragma once

#include "maplevels/levels/Level.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

enum class EnemiesTypes { none, apcMini, apc, tank };
enum class SpawnModes { none, airdrop };

class EnemiesSpawnPoints : public Component, public ArmyFlags {
public:
    EnemiesTypes enemyType = EnemiesTypes::apc;
    SpawnModes spawnMode = SpawnModes::none;
    bool spawnOnStart = false;
    Template apcMiniPrefab, apcPrefab, tankPrefab;
    /// Chosen by the type at the start; with no type it stays as it was set.
    Template prefabLink;
    /// Carries a `LandingsPlatform`.
    Template landingPrefab;
    bool spawned = false;

    void SpawnEnemies();

    void onStart() override;
    void onFrame() override;

private:
    void dropFromTheSky(Object& vehicle);

    float spawnTimer = 0;
    bool triedToSpawn = false;
};

} // namespace brontar::maplevels
