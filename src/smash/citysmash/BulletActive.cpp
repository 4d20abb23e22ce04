/*
 * Flies a shot forward and decides what it does to whatever it touches. Solid contacts and
 * triggers both arrive in strike, which sorts them by tag; a hit on the player or the monster goes
 * through hurt, and every accepted hit ends in burst. Outside monster mode a touch has no effect.
 */
#include "smash/citysmash/BulletActive.h"

#include "smash/monster/Hosts.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

// Added on top of the shot's own damage, so a shot of 5 costs an object tagged as the player 8.
constexpr float kExtraDamageToPlayer = 3;
constexpr float kImpactEffectSeconds = 30;
constexpr float kGoneAfterImpactSeconds = 0.1f;

} // namespace

void BulletActive::onFrame() { object().moveBy(object().forward() * speed * clock().delta()); }

void BulletActive::strike(const Object& other) {
    if (!OpenWorldHost::current || !OpenWorldHost::current->monsterModeActive()) return;
    if (other.hasTag(tags::kPlayer)) hurt(other, damage + kExtraDamageToPlayer);
    else if (other.hasTag(tags::kBrontar)) hurt(other, damage);
    else if (hitBuildings && other.hasTag(tags::kBuilding)) burst();
}

void BulletActive::hurt(const Object& victim, float amount) {
    // With one monster in the scene these two are the same, so a hit costs double.
    if (const auto struck = victim.get<Player_Controller>()) struck->DamageEffect(amount);
    if (Player_Controller::instance) Player_Controller::instance->DamageEffect(amount);
    burst();
    logInfo("bulleettttttttt hitttttttt ");
}

void BulletActive::burst() {
    // The effect is an object of its own, so it can play on long after the shot is removed.
    if (hitFX) world().spawn(hitFX, object().position()).destroy(kImpactEffectSeconds);
    object().destroy(kGoneAfterImpactSeconds);
}

} // namespace brontar
