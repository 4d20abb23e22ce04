/*
 * Reads the chosen character and its bought levels, then sets up the monster's controller, model
 * and animator to match before its object is switched on.
 */
#include "smash/selection/SelectPlayer.h"

#include "platform/animation/Animator.h"
#include "smash/monster/FireAbility.h"
#include "smash/monster/Player_Controller.h"
#include "smash/selection/CharacterStats.h"

namespace brontar {

void SelectPlayer::onStart() {
    selectedplayer = selectedCharacter(prefs());
    speed = statLevel(prefs(), Stat::Speed, selectedplayer);
    health = statLevel(prefs(), Stat::Health, selectedplayer);
    // The levels must be read first, because this call uses them as indexes into the value tables.
    onselectedplayer(selectedplayer);
    controller->object().setActive(true);
}

void SelectPlayer::onselectedplayer(int player) {
    const auto index = std::size_t(player);
    // Player 4 passes this test and is clamped to slot 3, while 5 skips the assignment.
    if (index <= fireAbilities.size())
        controller->fireBreath = fireAbilities[std::min(index, fireAbilities.size() - 1)];
    showOnly(players, player);
    animator->setGraph(animatorControllers.at(index));
    animator->setRig(avatars.at(index));
    controller->SpeedValues = float(speedvalues.at(std::size_t(speed)));
    controller->HealthAmount = controller->HealthMax = float(healthvalues.at(std::size_t(health)));
}

} // namespace brontar
