/*
 * Flies an object by sweeping a sphere along each step's travel and dealing with the touches in
 * turn. In a step the velocity is steered first, then the hits are listed, and each is announced
 * to both sides. The first solid or damage receiver ends the flight through `detonate` and
 * `finish`. `flying_` ties these together: once it is false, the remaining hits and later steps
 * are skipped.
 */
#include "platform/kit/Projectile.h"

#include "platform/audio/Audio.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Launcher.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {

void Projectile::onStart() {
    velocity_ = object().forward() * speed;
    // It stays off: it only stands for the projectile in the events.
    form_ = object().get<Collider>();
    if (!form_) form_ = object().add<Collider>(Shape::sphere(radius));
    form_->setEnabled(false);
}

void Projectile::finish() {
    flying_ = false;
    object().destroy();
}

void Projectile::onStep() {
    if (!flying_) return;
    steer();
    const Vec3 from = object().position(), travel = velocity_ * Clock::kStepSeconds;
    object().setRotation(facing(velocity_));
    for (const RayHit& touched : hitsAlong(from, travel)) {
        // The list was made before any event was raised, and a listener may since have destroyed a
        // collider in it.
        if (!touched.collider->live()) continue;
        // Listeners and the blast read the object's position, so it must stand where it touched,
        // not where the step began.
        object().setPosition(from + normalized(travel) * touched.distance);
        meet(touched);
        if (!flying_) return;
    }
    object().setPosition(from + travel);
    age_ += Clock::kStepSeconds;
    if (age_ >= lifeSeconds) finish();
}

void Projectile::steer() {
    constexpr float kStep = Clock::kStepSeconds;
    if (acceleration > 0)
        velocity_ = normalized(velocity_) * moveTowards(length(velocity_), topSpeed, acceleration * kStep);
    // Only the heading turns, by at most `turnRate` times the step; multiplying by the old length
    // keeps the speed.
    if (turnRate > 0 && target && target->active()) {
        const Quat wanted = facing(aimPointOf(*target) - object().position());
        velocity_ = turnTowards(facing(velocity_), wanted, turnRate * kStep) * kForward * length(velocity_);
    }
    velocity_ += use<Physics>().gravity() * gravityScale * kStep;
}

// `age_` is zero only in the first step, so the overlap test runs once. Its hit has distance 0 and
// a normal against the travel, so that the impact effect faces back.
std::vector<RayHit> Projectile::hitsAlong(Vec3 from, Vec3 travel) {
    Physics& physics = use<Physics>();
    QueryFilter filter{.layers = physics.layersMet(object().layer()), .ignore = owner.get()};
    // A muzzle pressed against something is already inside it, where no sweep would find it.
    if (age_ == 0)
        if (const auto around = physics.overlapSphere(from, radius, filter); !around.empty())
            return {{around[0], from, -normalized(travel), 0}};
    filter.triggers = true;
    return physics.sweepSphereAll(from, radius, travel, length(travel), filter);
}

void Projectile::meet(const RayHit& touched) {
    // A trigger without a receiver is announced and then flown through.
    const bool stops = !touched.collider->isTrigger() || touched.object().get<DamageReceiver>();
    Physics& physics = use<Physics>();
    physics.announceEnter(*form_, touched, velocity_);
    if (!stops) return;
    detonate(touched);
    // It is gone, so their contact is over; a helicopter that it struck would otherwise think itself landed.
    physics.announceLeave(*form_, touched, velocity_);
}

void Projectile::detonate(const RayHit& touched) {
    // A blast replaces the direct strike, so what was hit is not damaged twice.
    if (blastRadius > 0) explode(world(), {object().position(), blastRadius, damage, blastShove, owner});
    else if (damage > 0) strike(touched.object(), {damage, touched.point, normalized(velocity_), owner});
    if (impactEffect) world().spawn(impactEffect, touched.point, facing(touched.normal)).destroy(effectSeconds);
    if (impactSound) use<Audio>().playAt(impactSound, touched.point);
    hit.raise(touched);
    finish();
}

} // namespace brontar::kit
