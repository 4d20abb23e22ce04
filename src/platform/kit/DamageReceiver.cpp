/*
 * Passes a blow up from the object that was hit to a receiver on or above it, and turns a blast
 * into at most one such blow for each receiver and one push for each body around it.
 */
#include "platform/kit/DamageReceiver.h"

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

constexpr float kDamageShareAtEdge = 1.0f / 3;
/// Up to this many kilograms a body gets a blast's whole shove.
constexpr float kLightMass = 400;

template <class T>
bool firstTime(std::vector<Ref<T>>& seen, const Ref<T>& item) {
    if (!item || std::ranges::find(seen, item) != seen.end()) return false;
    seen.push_back(item);
    return true;
}

} // namespace

bool strike(const Object& target, const Blow& blow) {
    const auto receiver = target.getInParents<DamageReceiver>();
    if (!receiver || !receiver->live()) return false;
    receiver->receive(blow);
    return true;
}

void explode(World& world, const Blast& blast) {
    std::vector<Ref<DamageReceiver>> hurt;
    std::vector<Ref<Body>> shoved;
    const QueryFilter filter{.triggers = true, .ignore = blast.attacker.get()};
    for (const auto& collider : world.use<Physics>().overlapSphere(blast.centre, blast.radius, filter)) {
        const Object& object = collider->object();
        const auto receiver = object.getInParents<DamageReceiver>();
        // A trigger counts only where it is the receiver's own form, not a sensor around it.
        if (collider->isTrigger() && !(receiver && &receiver->object() == &object)) continue;
        const Vec3 point = collider->closestPoint(blast.centre);
        // Runs from 1 at the centre to 0 at the edge: with a radius of 6 m, a point 3 m away gives
        // 0.5, and so two thirds of the full damage.
        const float nearness = 1 - fractionBetween(0, blast.radius, distance(point, blast.centre));
        const Vec3 away = normalized(collider->bounds().centre() - blast.centre);
        // Of a receiver's several colliders, the first one found sets the damage and the point.
        if (blast.damage > 0 && firstTime(hurt, receiver))
            strike(object, {blast.damage * blend(kDamageShareAtEdge, 1, nearness), point, away, blast.attacker});
        // The capped mass makes heavy bodies gain less speed: one of 1600 kg gets a quarter of
        // what one of 400 kg does.
        if (const auto body = collider->body(); firstTime(shoved, body))
            body->addImpulseAt(normalized(away + kUp) * blast.shove * nearness * std::min(body->mass, kLightMass),
                               point);
    }
}

} // namespace brontar::kit
