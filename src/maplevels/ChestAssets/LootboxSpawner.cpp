/*
 * Runs a timed loop that tries to drop a chest at a randomly picked place. The start prepares what
 * each attempt reads: the entries in order of weight, the sum of the weights, and the poses of the
 * active markers.
 */
#include "maplevels/ChestAssets/LootboxSpawner.h"

namespace brontar::maplevels {

void LootboxSpawner::onWake() {
    if (instance) object().destroy();
    else instance = this;
}

void LootboxSpawner::onStart() {
    if (lootboxSpawns.empty()) return;
    std::ranges::stable_sort(lootboxSpawns, {}, [](const LootboxSpawn& entry) { return entry.lootbox->weight; });
    for (const LootboxSpawn& entry : lootboxSpawns) weightSum += entry.lootbox->weight;
    for (const Ref<Object>& marker : spawnPoints) {
        if (!marker || !marker->active()) continue;
        // The pose is stored by value, because the marker is destroyed straight after.
        spawnPlaces_.push_back(marker->pose());
        marker->destroy();
    }
    run(keepSpawning());
}

Routine LootboxSpawner::keepSpawning() {
    for (;;) {
        SpawnLootbox();
        co_await waitSeconds(spawnInterval + random().range(0, spawnRandomAdditive));
    }
}

const LootboxSpawn* LootboxSpawner::draw() {
    // With weights 1, 3 and 6 the sum is 10. A lot of 4 falls to 3, then 0, then -6, so the third
    // entry is drawn.
    int lot = random().below(weightSum);
    for (const LootboxSpawn& entry : lootboxSpawns)
        if ((lot -= entry.lootbox->weight) < 0) return &entry;
    return nullptr;
}

void LootboxSpawner::SpawnLootbox() {
    if ((lastSpawnedChest && lastSpawnedChest->active()) || uiButton->activeSelf() || lootboxSpawns.empty()) return;
    if (!draw()) return logWarning("No lootbox selected.");
    if (spawnPlaces_.empty()) return;
    const Pose place = random().pick(spawnPlaces_);
    lastSpawnedChest = world().spawn(chestPrefab, place.position, place.rotation);
}

} // namespace brontar::maplevels
