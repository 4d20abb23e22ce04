/*
 * Knocks a prop down when the monster touches it or a driven vehicle hits it fast enough. Solid
 * contacts and triggers both end in knockDown, which ignores a prop that is no longer intact.
 */
#include "openworld/scenery/Knockable.h"

#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/PropsController.h"

namespace brontar {
namespace {

/// Metres a second.
constexpr float kKnockingSpeed = 3;
// A car that hits at 10 m/s drives on at 8.
constexpr float kShareOfSpeedKept = 0.8f;

} // namespace

void Knockable::onWake() { object().get<PropsController>()->yieldsToPlayer = false; }

void Knockable::onContactEnter(const Contact& contact) {
    // The monster needs no speed, and `yieldsToCars` does not hold it back.
    if (contact.other.layer() == layers::kMonster) return knockDown(contact.other.forward());
    // The tag is looked for on the body's object, not on the part that touched.
    const Ref<Body> car = contact.otherCollider.body();
    if (!yieldsToCars || !car || !car->object().hasTag(tags::kDrivenVehicle)) return;
    if (length(contact.relativeVelocity) < kKnockingSpeed) return;
    knockDown(normalized(contact.relativeVelocity));
    // The contact has already stopped the car, as a wall would.
    car->setVelocity(contact.relativeVelocity * kShareOfSpeedKept);
    car->setAngularVelocity(kZero);
}

void Knockable::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kBrontar)) knockDown(contact.other.forward());
}

void Knockable::knockDown(Vec3 direction) {
    const Ref<PropsController> prop = object().get<PropsController>();
    if (prop->intact()) prop->HandleUpdate(direction);
}

} // namespace brontar
