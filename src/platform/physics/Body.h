// Lets the simulation move an object. Its form is that of the solid colliders on and below the object.
// Setting the object's place teleports the body; solids then push it out. Fields may be changed at any time.
#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace brontar {

namespace physics {
struct Mover;
class Dynamics;
} // namespace physics

/// Axes of the world.
struct Axes {
    bool x = false, y = false, z = false;
    bool operator==(const Axes&) const = default;
};
inline constexpr Axes kAllAxes{true, true, true};

class Body final : public Component {
public:
    explicit Body(float kilograms = 1) : mass(kilograms) {}

    float mass;
    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0, angularDrag = 0.05f;
    /// Radians a second.
    float maxSpin = 7;
    Axes frozenPosition, frozenRotation;
    /// Moved only by its transform: it pushes other bodies and gets events, and nothing pushes it.
    bool kinematic = false;
    bool useGravity = true;
    float gravityScale = 1;
    /// For small fast bodies: looks ahead in each step, so as not to pass through thin solids.
    bool swept = false;
    /// In the object's own space. Unset, it is the middle of the colliders.
    std::optional<Vec3> centreOfMass;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Radians a second, about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 point) const;
    /// Takes away its speed, its spin and the forces waiting for the next step.
    void halt();
    Vec3 worldCentreOfMass() const;

    // All in the world's space. A force or torque acts during the next step, an impulse at once.

    void addForce(Vec3 force);
    void addAcceleration(Vec3 acceleration) { addForce(acceleration * mass); }
    void addForceAt(Vec3 force, Vec3 point);
    void addTorque(Vec3 torque) { addAngularImpulse(torque * Clock::kStepSeconds); }
    void addImpulse(Vec3 impulse);
    void addImpulseAt(Vec3 impulse, Vec3 point);
    void addAngularImpulse(Vec3 impulse);
    /// Away from `centre`, fading to nothing at `radius` (0: it does not fade). `lift` lowers the point that it seems
    /// to come from, which throws things upward.
    void addExplosionForce(float force, Vec3 centre, float radius, float lift = 0);

    /// A body at rest falls asleep: it costs nothing, and its contacts send no stay, until something disturbs it.
    bool sleeping() const;
    void wake() { disturbed_ = true; }

    void onEnable() override;
    void onDisable() override;
    void onMoved(Move move) override;

private:
    friend class physics::Dynamics;

    Vec3 velocity_ = kZero, angularVelocity_ = kZero;
    Vec3 force_ = kZero, angularImpulse_ = kZero;
    bool disturbed_ = true;
    physics::Mover* mover_ = nullptr;
};

} // namespace brontar
