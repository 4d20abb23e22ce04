/*
 * Passes a change of the controlled object on to the systems that follow it. The hub must exist,
 * since its instance is used without a test; the others are tested first. `takeBearings` names no
 * object and touches the police alone.
 */
#include "openworld/hub/Followers.h"

#include "openworld/combat/EnemySpawner.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceManAI.h"
#include "platform/kit/Minimap.h"

namespace brontar::followers {

void switchTo(Object& controlled) {
    MainControllerOpenWorld::instance->centreTrafficOn(controlled);
    if (kit::Minimap::instance) kit::Minimap::instance->target = controlled;
    if (PoliceAISpawner::instance) PoliceAISpawner::instance->SwitchTarget(controlled);
    if (EnemySpawner::Instance) EnemySpawner::Instance->player = controlled;
}

void takeBearings() {
    if (PoliceAISpawner::instance) PoliceAISpawner::instance->TargetReset();
    if (PoliceManAI::instance) PoliceManAI::instance->PoliceManTargetReset();
}

void returnTo(Object& character) {
    MainControllerOpenWorld::instance->centreTrafficOn(character);
    if (kit::Minimap::instance) kit::Minimap::instance->target = character;
    // Here the police targets are assigned directly instead of through `SwitchTarget`, and the
    // officer's is set only if the spawner exists too.
    if (PoliceAISpawner::instance) {
        PoliceAISpawner::instance->Target = character;
        if (PoliceManAI::instance) PoliceManAI::instance->Target = character;
    }
    if (EnemySpawner::Instance) EnemySpawner::Instance->player = character;
}

} // namespace brontar::followers
