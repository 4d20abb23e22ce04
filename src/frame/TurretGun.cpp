/*
 * Fires at a set rate while tagged prey is inside its trigger and the enemy base is active. A clip
 * counts down with the shots, and an empty one starts a reload timer that blocks fire until it
 * runs out.
 */
#include "frame/TurretGun.h"

#include "platform/animation/Constraints.h"

namespace brontar {

constexpr float kBarrelRollDegrees = 180;
constexpr float kSecondsPerMinute = 60;

void TurretGun::onStart() {
    if (const auto look = barrel ? barrel->get<LookAtConstraint>() : nullptr) {
        look->target = aimPoint();
        look->roll = kBarrelRollDegrees;
    }
    if (const auto aim = turret ? turret->get<AimConstraint>() : nullptr) aim->target = aimPoint();
    clipAmmo = settings().shotsInClip;
    muzzleFire->setActive(false);
}

void TurretGun::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(preyTag_)) engaged = true;
}

void TurretGun::onTriggerLeave(const Contact& contact) {
    if (!contact.other.hasTag(preyTag_)) return;
    engaged = false;
    muzzleFire->setActive(false);
}

void TurretGun::onFrame() {
    if (engaged && settings().enemyBase->active()) Fire();
    if (reloadTimer <= 0) return;
    // Clamped to exactly 0, which the refill test below needs. The timer runs on even when the
    // prey has left.
    reloadTimer = std::max(reloadTimer - clock().delta(), 0.0f);
    if (reloadTimer == 0) clipAmmo = settings().shotsInClip;
}

void TurretGun::Fire() {
    const GunSettings& gun = settings();
    if (reloadTimer > 0 || gun.shotsPerMinute <= 0) return;
    // At 120 shots per minute the gap is 60 / 120 = 0.5 s; the test above keeps out a rate of 0.
    if (clock().time() - lastShotTime < kSecondsPerMinute / float(gun.shotsPerMinute)) return;

    muzzleFire->setActive(true);
    Object& shot = world().spawn(bullet, muzzle->position(), muzzle->rotation());
    shot.turnBy({random().range(-gun.bulletScatter, gun.bulletScatter), 0, 0});
    arm(shot);

    lastShotTime = clock().time();
    if (--clipAmmo > 0) return;
    reloadTimer = float(gun.reloadTime);
    muzzleFire->setActive(false);
}

} // namespace brontar
