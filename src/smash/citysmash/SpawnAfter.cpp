/*
 * Spawns the tank at this place with a random heading, either at the start or when called from
 * outside, and marks the place as used.
 */
#include "smash/citysmash/SpawnAfter.h"

#include "platform/ui/Text.h"
#include "smash/citysmash/EnemyHandler.h"
#include "smash/citysmash/GamePlay_Handler.h"

namespace brontar {

void SpawnAfter::onStart() {
    if (dummyObject) dummyObject->destroy();
    if (spawnOnStart) SpawnEnemy();
}

void SpawnAfter::SpawnEnemy() {
    GamePlay_Handler::instance->EnemyCountText->object().setActive(true);
    const Quat heading = aroundAxis(kUp, float(random().between(-180, 179))) * object().rotation();
    const auto enemy = world().spawn(tank, object().position(), heading, &object()).get<EnemyHandler>();
    // Handed over before the initialising call, so that the flag is in place when that runs.
    enemy->activeNormal = activeNormal;
    spawned = true;
    enemy->EnemyInitilizer();
}

} // namespace brontar
