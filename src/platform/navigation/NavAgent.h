// Moves its object along the ground to a destination, round obstacles and other agents, in the physics steps.
// If the object has a `Body`, make that kinematic. To put the agent elsewhere, just set the object's position.
#pragma once

#include "platform/navigation/Navigation.h"
#include "platform/scene/Component.h"

namespace brontar {

class NavAgent : public Component {
public:
    /// Metres a second, and metres a second squared.
    float speed = 3.5f, acceleration = 12;
    /// Degrees a second at which it turns to face its way; 0 leaves the rotation alone.
    float turnRate = 360;
    /// It comes to a dead stop this far from the destination, measured over the ground.
    float stoppingDistance = 0;
    float radius = 0.4f;
    /// See `Traveller`; about 4 keeps a car to the streets.
    float offRoadCost = 1;
    /// Cleared, it only works out `desiredVelocity`, for something else to move the object by.
    bool movesObject = true;

    /// Cheap enough to call in every frame. Where there is no way, it goes as near as it can.
    void setDestination(Vec3 point) { destination_ = point; }
    void clearDestination() { destination_.reset(); }
    const std::optional<Vec3>& destination() const { return destination_; }

    Vec3 velocity() const { return velocity_; }
    Vec3 desiredVelocity() const { return desired_; }
    /// Along the way it has planned.
    float remainingDistance() const;

    void onEnable() override;
    void onDisable() override;
    void onStep() override;

private:
    void plan();
    Vec3 steer();
    Vec3 separation(Vec3 heading) const;
    void move();

    std::optional<Vec3> destination_;
    /// Those still to come.
    std::vector<Vec3> corners_;
    Vec3 velocity_ = kZero, desired_ = kZero, lastPosition_ = kZero;
    int stepsToPlan_ = 0;
    /// Tiles along its way may still be missing.
    bool preparing_ = false;
};

} // namespace brontar
