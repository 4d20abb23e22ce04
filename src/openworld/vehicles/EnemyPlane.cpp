/*
 * Flies an enemy plane in a straight line to an end point, and removes it on arrival or a little
 * after it is shot down. The flight is a routine that FlyTo starts; a kill goes through die(),
 * which has the mover on the same object stop that routine, or destroys the object itself if there
 * is no mover.
 */
#include "openworld/vehicles/EnemyPlane.h"

#include "platform/kit/Launcher.h"

namespace brontar {
namespace {
constexpr float kArrivedWithin = 0.3f;
constexpr float kDyingSeconds = 2, kExplosionSeconds = 1.9f;
} // namespace

void PlaneFlyOptimized::FlyTo(Vec3 endPos) {
    isDead = false;
    // An earlier flight ends first, or two routines would move the plane at once.
    stop(flyRoutine);
    flyRoutine = run(fly(endPos));
}

void PlaneFlyOptimized::StopAndDie(float destroyDelay) {
    isDead = true;
    stop(flyRoutine);
    object().destroy(destroyDelay);
}

Routine PlaneFlyOptimized::fly(Vec3 end) {
    object().lookAt(end);
    while (!isDead && distance(object().position(), end) > kArrivedWithin) {
        object().setPosition(moveTowards(object().position(), end, speed * clock().delta()));
        co_await waitFrame();
    }
    if (!isDead) object().destroy();
}

void EnemyDamageSimple::onEnable() {
    dead = false;
    hp = maxHP;
}

void EnemyDamageSimple::onFrame() {
    if (planeGun) planeGun->shoot();
}

void EnemyDamageSimple::OnHitDamage(const Object& /*hitPoint*/) {
    // Hits in the two seconds before removal change nothing.
    if (dead) return;
    if (explosionPrefab) {
        body->setActive(false);
        world().spawn(explosionPrefab, object().position(), kNoRotation, &object()).destroy(kExplosionSeconds);
    }
    die();
}

void EnemyDamageSimple::TakeDamage(int amount) {
    if (dead) return;
    hp -= amount;
    // With 3 points, three calls with 1 leave 2, 1 and 0, and the third kills.
    if (hp <= 0) die();
}

void EnemyDamageSimple::die() {
    dead = true;
    if (const auto mover = object().get<PlaneFlyOptimized>()) mover->StopAndDie(kDyingSeconds);
    else object().destroy(kDyingSeconds);
}

} // namespace brontar
