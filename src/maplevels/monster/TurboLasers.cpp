/*
 * Keeps one building as the target until it is down, then searches again in a later frame, firing
 * whenever the cooldown has passed. Each shot is an object of its own that flies straight ahead
 * and damages the buildings it touches. A hit does not remove it; the delay given when it is
 * spawned does.
 */
#include "maplevels/monster/TurboLasers.h"

#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/Tags.h"
#include "platform/physics/Physics.h"

namespace brontar::maplevels {
namespace {

constexpr float kReach = 3;
// At this speed and lifetime a shot covers 20 units, well beyond the turret's reach of 3.
constexpr float kShotSpeed = 10, kShotSeconds = 2, kShotDamage = 0.5f;
constexpr float kExplosionSeconds = 2;

Ref<BuildingsController> buildingOn(const Object& object) {
    return object.hasTag(kBuildingTag) ? object.get<BuildingsController>() : nullptr;
}

} // namespace

void TurboLasers::onFrame() {
    if (clock().time() > lastShotTime + shotCooldown) isShotReady = true;
    if (!target) return findTarget();
    if (!target->IsAlive()) {
        target = nullptr;
        return;
    }
    object().lookAt(target->object().position());
    Fire();
}

void TurboLasers::findTarget() {
    for (const Ref<Collider>& near : use<Physics>().overlapSphere(object().parent()->position(), kReach)) {
        // The first living building in the order of the query wins, which need not be the nearest.
        const Ref<BuildingsController> building = buildingOn(near->object());
        if (!building || !building->IsAlive()) continue;
        target = building;
        return;
    }
}

void TurboLasers::Fire() {
    // Tests and clears the flag in one go, so a call during the cooldown does nothing.
    if (!std::exchange(isShotReady, false)) return;
    world().spawn(shot, object().position(), object().rotation()).destroy(kShotSeconds);
    lastShotTime = clock().time();
}

void LaserShotMovers::onFrame() { object().moveBy(object().forward() * kShotSpeed * clock().delta()); }

void LaserShotMovers::onTriggerEnter(const Contact& contact) {
    const Ref<BuildingsController> building = buildingOn(contact.other);
    if (!building) return;
    building->HandleUpdate(kShotDamage, kZero);
    world().spawn(explosion, object().position()).destroy(kExplosionSeconds);
}

} // namespace brontar::maplevels
