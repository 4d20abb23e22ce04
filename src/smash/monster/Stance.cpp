/*
 * Ends the rage and starts the cheer through the Player_Controller on the same object.
 */
#include "smash/monster/Stance.h"

#include "platform/animation/Animator.h"
#include "smash/monster/MonsterMotions.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void Stance::Celebrate() {
    Player_Controller& monster = *object().get<Player_Controller>();
    // advanceRage now returns early and leaves SpeedValues unchanged.
    monster.rageTime = 0;
    monster.m_Animator->setBool(motions::kLevelComplete, true);
}

} // namespace brontar
