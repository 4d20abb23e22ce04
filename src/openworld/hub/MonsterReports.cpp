#include "openworld/hub/MonsterReports.h"

#include "openworld/combat/DamageManager.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManager.h"

namespace brontar {

using Hub = MainControllerOpenWorld;

// The minimap, which the monster mode hides, and the enemies keep to whom they followed before.
void MonsterReports::monsterArrived(Object& monster) {
    Hub::instance->centreTrafficOn(monster);
    // Every police unit goes after the monster, whatever the player drove before.
    if (PoliceAISpawner::instance) {
        PoliceAISpawner::instance->SwitchTarget(monster);
        PoliceAISpawner::instance->TargetReset();
    }
    if (PoliceManAI::instance) PoliceManAI::instance->Target = monster;
}

void MonsterReports::monsterLeft() {
    // The monster is also switched off when the scene goes, and by then the character may have gone first.
    if (Hub::instance && Hub::instance->OnFootPlayer && Hub::instance->TrafficMid)
        Hub::instance->centreTrafficOn(*Hub::instance->OnFootPlayer);
}

void MonsterReports::monsterAttacked() {
    if (PoliceManager::instance) PoliceManager::instance->IncreaseKillCount();
}

void MonsterReports::wreckParkedCar(Object& car) {
    if (const auto health = car.get<DamageManager>()) health->Dead();
}

void MonsterReports::monsterDied() { Hub::instance->BackToOpenWorld(); }

bool MonsterReports::monsterModeActive() const { return Hub::instance->BrontorMode->active(); }

} // namespace brontar
