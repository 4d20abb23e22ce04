// Drops a chest now and then: never while one is still out, or one waits to be opened.
#pragma once

#include "maplevels/ChestAssets/Lootbox.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

struct LootboxSpawn {
    LootboxPtr lootbox;
};

class LootboxSpawner : public Component {
public:
    static inline Ref<LootboxSpawner> instance;

    /// Scaled seconds between two attempts, and the most that chance adds to them.
    float spawnInterval = 0, spawnRandomAdditive = 0;
    /// Their weights decide only whether a chest drops; which box it holds is set on the chest.
    std::vector<LootboxSpawn> lootboxSpawns;
    /// Markers, which are destroyed at the start.
    std::vector<Ref<Object>> spawnPoints;
    Template chestPrefab;
    /// The display's lootbox button.
    Ref<Object> uiButton;
    Ref<Object> lastSpawnedChest;

    void SpawnLootbox();

    void onWake() override;
    void onStart() override;

private:
    Routine keepSpawning();
    /// Null when no entry has any weight.
    const LootboxSpawn* draw();

    std::vector<Pose> spawnPlaces_;
    int weightSum = 0;
};

} // namespace brontar::maplevels
