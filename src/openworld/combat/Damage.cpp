/*
 * Carries a projectile from contact or fuse to its end. A contact is sorted by the other object's
 * tag: scenery gets `Active2` and `spend`, while vehicles and enemies get `Active`, which also
 * deals the radius damage of an explosive one. With `HitedActive` cleared, contacts are ignored
 * and `onFrame` sets it off by the clock. Tank shells and blast effects are separate components
 * that share the helpers for buildings and pushes.
 */
#include "openworld/combat/Damage.h"

#include "openworld/Tags.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/EnemyPlane.h"
#include "platform/audio/Audio.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "smash/citysmash/Building.h"

namespace brontar {
namespace {

constexpr float kEffectSeconds = 5, kBlastLift = 3, kShellHit = 20;

bool hasAnyTag(const Object& object, const auto&... wanted) { return (object.hasTag(wanted) || ...); }

void shell(const Object& building) {
    if (const auto structure = Building::on(building)) structure->TankHitHandleUpdate(kShellHit, kZero);
}

/// Each once, however many colliders it has.
std::vector<Ref<Object>> objectsAround(const Object& centre, float radius) {
    // An overlap reports colliders, not objects. Without the check below, an object with four of
    // them would lose 80 hit points to a blast of 20 and be pushed four times.
    std::vector<Ref<Object>> found;
    for (const auto& collider : centre.world().use<Physics>().overlapSphere(centre.position(), radius))
        if (std::ranges::find(found, Ref(collider->object())) == found.end()) found.emplace_back(collider->object());
    return found;
}

void pushAway(const Object& pushed, const Object& centre, float force, float radius) {
    if (const auto body = pushed.get<Body>()) body->addExplosionForce(force, centre.position(), radius, kBlastLift);
}

} // namespace

void Damage::onStart() {
    const auto flight = object().get<kit::Projectile>();
    // A fuse counts from its launch by a shooter with a body, and from the start of the clock otherwise.
    if (flight && flight->owner && flight->owner->get<Collider>()) timetemp = clock().time();
}

void Damage::onFrame() {
    // With a launch at 12 and a `TimeActive` of 3 it goes off at 15. `spent_` keeps the fuse from
    // firing again if the object outlives `spend`.
    if (!HitedActive && !spent_ && clock().time() >= timetemp + TimeActive) Active();
}

void Damage::hit(Object& other) {
    if (!HitedActive) return;
    if (other.hasTag(tags::kPolice)) NormalDamage(other);
    if (other.hasTag(tags::kBuilding) && object().name == std::string(kOnFootRocket) + "(Clone)") {
        logInfo("BuildingRPGGGG");
        shell(other);
        Active2();
    }
    if (hasAnyTag(other, tags::kEnv, tags::kBuilding, tags::kGround)) {
        Active2();
        spend();
    }
    // An explosive projectile skips the direct hit, since `ExplosionDamage` reaches the struck
    // vehicle through `Active` and the two together would hurt it twice. Something with the
    // projectile's own tag is passed over.
    if (hasAnyTag(other, tags::kParkedCar, tags::kPoliceCar, tags::kDummyObject) && other.tag != object().tag) {
        if (!Explosive) NormalDamage(other);
        Active();
    }
    if (other.hasTag(tags::kEnemy)) {
        NormalDamage(other);
        Active();
    }
}

void Damage::NormalDamage(Object& target) {
    // The field needs its qualifier, because within this class the plain name `Damage` means the
    // class itself.
    if (const auto health = target.get<DamageManager>()) health->ApplyDamage(DamageBase::Damage);
    if (const auto plane = target.get<EnemyDamageSimple>()) {
        plane->OnHitDamage(target);
        target.destroy();
    }
}

void Damage::Active() {
    if (Effect) world().spawn(Effect, object().position(), object().rotation()).destroy(kEffectSeconds);
    // The blast is centred on this object, so it must come before `spend`, which ends it.
    if (Explosive) ExplosionDamage();
    spend();
}

void Damage::Active2() {
    if (!Effect2) return;
    world().spawn(Effect2, object().position(), object().rotation()).destroy(kEffectSeconds);
    MainControllerOpenWorld::instance->BlastSoundFunc();
}

void Damage::ExplosionDamage() {
    for (const auto& near : objectsAround(object(), ExplosionRadius)) {
        // There is no falloff: the default 20 points are taken at 1 metre as at 19.
        if (const auto health = near->get<DamageManager>()) health->ApplyDamage(DamageBase::Damage);
        pushAway(*near, object(), ExplosionForce, ExplosionRadius);
    }
}

void Damage::spend() {
    spent_ = true;
    if (const auto flight = object().get<kit::Projectile>()) flight->finish();
    else object().destroy();
}

void TankShell::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kBuilding)) shell(contact.other);
}

void ExplosionNew::onStart() {
    if (!Sounds.empty()) use<Audio>().playAt(random().pick(Sounds), object().position());
    for (const auto& near : objectsAround(object(), Radius)) pushAway(*near, object(), Force, Radius);
}

} // namespace brontar
