/*
 * Small reactions to a touch or to being switched on, each of which removes, pushes or stops an
 * object.
 */
#include "smash/citysmash/Debris.h"

#include "frame/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kBrickSeconds = 2;
constexpr float kShatterSeconds = 0.1f;
constexpr float kHopImpulse = 5;
constexpr float kBonusSeconds = 3;

} // namespace

void BrickCollidersScript::onContactEnter(const Contact& contact) {
    const bool landed = contact.other.hasTag(tags::kTerrain) || contact.other.layer() == layers::kGround;
    // The exchange returns the old flag, so only the first landing starts the countdown. Other
    // contacts stop at the first test and leave the flag alone.
    if (landed && !std::exchange(isDestroying, true)) object().destroy(kBrickSeconds);
}

void BuildingDestroy::onContactEnter(const Contact&) {
    // Whatever is touched first starts the short countdown, and later contacts do not restart it.
    if (!std::exchange(isDestroying, true)) object().destroy(kShatterSeconds);
}

void Explosion::onContactEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kPlayer)) return;
    // The object must have a Body, which is not checked.
    object().get<Body>()->addImpulse(kUp * kHopImpulse);
    logInfo("Explosion ho gya");
}

void DestroyAfter3::onEnable() {
    if (Bonus) Bonus->destroy(kBonusSeconds);
}

void AnimOff::onEnable() {
    // An unset object and one without an animator both leave nothing to do.
    if (const auto animator = AnimObj ? AnimObj->get<Animator>() : nullptr) animator->setEnabled(false);
}

} // namespace brontar
