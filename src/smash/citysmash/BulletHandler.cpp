#include "smash/citysmash/BulletHandler.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "smash/citysmash/BulletActive.h"
#include "smash/citysmash/EnemyHandler.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kBarrelRollDegrees = 180;
constexpr float kShotSeconds = 1.5f;
constexpr float kSecondsPerMinute = 60;

} // namespace

void BulletHandler::onStart() {
    target = GamePlay_Handler::instance->PlayerBrontar->get<Player_Controller>()->aimPoint();
    if (const auto look = barrel ? barrel->get<LookAtConstraint>() : nullptr) {
        look->target = target;
        look->roll = kBarrelRollDegrees;
    }
    if (const auto aim = turret ? turret->get<AimConstraint>() : nullptr) aim->target = target;
    engaged = false;
    clipAmmo = _enemy->shotsInClip;
    muzzleFire->setActive(false);
}

void BulletHandler::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kPlayer)) engaged = true;
}

void BulletHandler::onTriggerLeave(const Contact& contact) {
    if (!contact.other.hasTag(tags::kPlayer)) return;
    engaged = false;
    muzzleFire->setActive(false);
}

void BulletHandler::onFrame() {
    if (engaged && _enemy->enemyBase->active()) Fire();
    if (reloadTimer <= 0) return;
    reloadTimer = std::max(reloadTimer - clock().delta(), 0.0f);
    if (reloadTimer == 0) clipAmmo = _enemy->shotsInClip;
}

void BulletHandler::Fire() {
    if (reloadTimer > 0 || _enemy->shotsPerMinute <= 0) return;
    if (clock().time() - lastShotTime < kSecondsPerMinute / float(_enemy->shotsPerMinute)) return;

    muzzleFire->setActive(true);
    if (GunAnim && GunAnim->active())
        if (const auto recoil = GunAnim->get<Animator>()) recoil->setEnabled(true);
    launchShot();

    lastShotTime = clock().time();
    if (--clipAmmo > 0) return;
    reloadTimer = float(_enemy->reloadTime);
    muzzleFire->setActive(false);
}

void BulletHandler::launchShot() {
    Object& shot = world().spawn(bullet, muzzle->position(), muzzle->rotation());
    shot.turnBy({random().range(-_enemy->bulletScatter, _enemy->bulletScatter), 0, 0});
    shot.get<BulletActive>()->damage = _enemy->bulletDamage;
    shot.destroy(kShotSeconds);
}

} // namespace brontar
