/*
 * Passes animator state changes on to the monster's controller: entering an attack schedules its
 * blow, and leaving the fire state ends the fire. The controller is looked up at each event, and
 * without one the event is ignored.
 */
#include "smash/monster/PlayerAnim.h"

#include "platform/animation/Animator.h"
#include "smash/monster/MonsterMotions.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void PlayerAnim::onWake() {
    Animator& animator = *object().get<Animator>();
    animator.stateEntered.subscribe(*this, [this](const std::string& state) { stateEntered(state); });
    animator.stateLeft.subscribe(*this, [this](const std::string& state) { stateLeft(state); });
}

void PlayerAnim::stateEntered(const std::string& state) {
    const auto monster = object().get<Player_Controller>();
    for (const motions::Attack& attack : motions::kAttacks)
        if (monster && state == attack.state) monster->AttackToFinish(attack.number, attack.blowSeconds);
}

void PlayerAnim::stateLeft(const std::string& state) {
    const auto monster = object().get<Player_Controller>();
    if (!monster || state != motions::kFirePlay) return;
    // Clears the fire parameter and restores the speed together with stopping the fire.
    monster->m_Animator->setFloat(motions::kFireTime, 0);
    monster->m_Speed = 1;
    monster->StopFire();
}

} // namespace brontar
