/*
 * Picks a turret's bullet damage from its two flags at the start and shows its marker 30 seconds
 * later.
 */
#include "smash/citysmash/EnemyHandler.h"

namespace brontar {

constexpr float kMarkerAfterSeconds = 30;

void EnemyHandler::onStart() {
    EnemyInitilizer();
    callAfter<&EnemyHandler::Onhexagonefx>(kMarkerAfterSeconds);
}

void EnemyHandler::EnemyInitilizer() {
    // The method runs on after this, so damage is still assigned.
    if (!activeNormal || !activeHM1) object().destroy();
    if (activeNormal) bulletDamage = bulletDamageNormal;
    // With both flags set this overwrites the normal figure, so the HM1 damage is the one that
    // counts.
    if (activeHM1) bulletDamage = bulletDamageHM1;
}

void EnemyHandler::Onhexagonefx() {
    if (hexagonefx) hexagonefx->setActive(true);
}

} // namespace brontar
