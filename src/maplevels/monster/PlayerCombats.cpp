/*
 * Turns the animator's state changes into calls on the `PlayerCollidersScripts` of the same
 * object: entering an attack state schedules its blow, and leaving "FireBreath" ends the breath.
 * Both handlers look that component up anew and do nothing without it.
 */
#include "maplevels/monster/PlayerCombats.h"

#include "maplevels/monster/PlayerCollidersScripts.h"
#include "platform/animation/Animator.h"

namespace brontar::maplevels {

void PlayerCombats::onWake() {
    Animator& animator = *object().get<Animator>();
    animator.stateEntered.subscribe(*this, [this](const std::string& state) { stateEntered(state); });
    animator.stateLeft.subscribe(*this, [this](const std::string& state) { stateLeft(state); });
}

void PlayerCombats::stateEntered(const std::string& state) {
    // Indexed by the attack's number less one, so "Attack3" reads the third entry and its blow
    // lands after 0.46 seconds. A state with another name matches nothing and is ignored.
    constexpr std::array kSecondsToBlow{0.26f, 0.26f, 0.46f, 0.46f};
    const auto combat = object().get<PlayerCollidersScripts>();
    for (int attack = 1; combat && attack <= std::ssize(kSecondsToBlow); ++attack)
        if (state == "Attack" + toText(attack))
            combat->DelayAttackFinish(attack, kSecondsToBlow[std::size_t(attack - 1)]);
}

void PlayerCombats::stateLeft(const std::string& state) {
    const auto combat = object().get<PlayerCollidersScripts>();
    if (state != "FireBreath" || !combat) return;
    object().get<Animator>()->setFloat("FireBreathTime", 0);
    combat->AgainRun();
    logInfo("FireBreathEndddddddddd");
    combat->FireBreathsStop();
}

} // namespace brontar::maplevels
