/*
 * Holds what game code asks of a body until the simulation takes it. Velocities change at once,
 * while forces and angular impulses add up in force_ and angularImpulse_ until
 * Dynamics::accelerate uses them in the next step. Calls that really change something set
 * disturbed_, which makes Dynamics::prepare wake the body.
 */
#include "platform/physics/Body.h"

#include "platform/physics/inner/Simulation.h"

namespace brontar {

void Body::setVelocity(Vec3 velocity) { disturbed_ |= std::exchange(velocity_, velocity) != velocity; }
void Body::setAngularVelocity(Vec3 velocity) { disturbed_ |= std::exchange(angularVelocity_, velocity) != velocity; }
Vec3 Body::velocityAt(Vec3 point) const { return velocity_ + cross(angularVelocity_, point - worldCentreOfMass()); }
// Leaves disturbed_ alone, so this does not wake a sleeping body.
void Body::halt() { velocity_ = angularVelocity_ = force_ = angularImpulse_ = kZero; }

Vec3 Body::worldCentreOfMass() const {
    if (centreOfMass) return object().pointToWorld(*centreOfMass);
    return object().position() + (mover_ ? object().rotation() * mover_->centre : kZero);
}

void Body::addForce(Vec3 force) {
    force_ += force;
    disturbed_ |= force != kZero;
}

void Body::addForceAt(Vec3 force, Vec3 point) {
    addForce(force);
    addTorque(cross(point - worldCentreOfMass(), force));
}

void Body::addImpulse(Vec3 impulse) {
    if (!kinematic && mass > 0) setVelocity(velocity_ + impulse / mass);
}

void Body::addImpulseAt(Vec3 impulse, Vec3 point) {
    addImpulse(impulse);
    addAngularImpulse(cross(point - worldCentreOfMass(), impulse));
}

void Body::addAngularImpulse(Vec3 impulse) {
    angularImpulse_ += impulse;
    disturbed_ |= impulse != kZero;
}

void Body::addExplosionForce(float force, Vec3 centre, float radius, float lift) {
    const Vec3 away = worldCentreOfMass() - centre;
    // At 1 m from the centre with a radius of 4 the share is 0.75; lift tilts the direction but
    // does not alter the fade.
    const float share = radius > 0 ? clamp01(1 - length(away) / radius) : 1;
    const Vec3 direction = normalized(away + kUp * lift);
    addForce((direction == kZero ? kUp : direction) * force * share);
}

bool Body::sleeping() const { return mover_ && !disturbed_ && !mover_->rigid.isActive(); }

void Body::onEnable() { use<Physics>().simulation().dynamics.add(*this); }

void Body::onDisable() {
    use<Physics>().simulation().dynamics.remove(*this);
    halt();
}

void Body::onMoved(Move move) {
    if (move != Move::Real) return;
    // Dynamics::prepare sees this in the next step and lets follow() take over the new place.
    mover_->teleported = true;
    mover_->touchedInFrame |= !clock().stepping();
}

} // namespace brontar
