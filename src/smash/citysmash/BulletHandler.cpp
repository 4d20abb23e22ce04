/*
 * Fills in what the shared turret gun leaves open: whose settings to use, where to aim and how to
 * prepare each shot.
 */
#include "smash/citysmash/BulletHandler.h"

#include "platform/animation/Animator.h"
#include "smash/citysmash/BulletActive.h"
#include "smash/citysmash/EnemyHandler.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {

constexpr float kShotSeconds = 1.5f;

BulletHandler::BulletHandler() : TurretGun(tags::kPlayer) {}

// The handler must be set before the gun asks for its settings.
const GunSettings& BulletHandler::settings() const { return *_enemy; }

// Needs a level instance whose monster carries a Player_Controller; none of these is checked.
Ref<Object> BulletHandler::aimPoint() const {
    return GamePlay_Handler::instance->PlayerBrontar->get<Player_Controller>()->aimPoint();
}

void BulletHandler::arm(Object& shot) {
    shot.get<BulletActive>()->damage = _enemy->bulletDamage;
    // Bounds the flight of a shot that hits nothing: at a speed of 100 it gets about 150 units.
    shot.destroy(kShotSeconds);
    if (GunAnim && GunAnim->active())
        if (const auto recoil = GunAnim->get<Animator>()) recoil->setEnabled(true);
}

} // namespace brontar
