// Follows a car from behind, keeps out of walls, and looks around when a finger drags over the open screen. The
// `Camera` on the same object takes the car for its subject, so that whatever stands in between opens up.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::kit {

class Car;

class ChaseCamera : public Component {
public:
    /// Unset, it follows `Car::driven`; with neither it stays where it is.
    Ref<Car> target;
    /// Metres behind and above the car's origin.
    float distance = 7.5f, height = 3;
    /// What it moves in front of. Things with a body never count.
    LayerMask obstacles = kAllLayers;
    /// For a drag across the screen's height.
    float dragDegrees = 180;
    /// The `Camera` on the same object widens by this at top speed.
    float speedWidening = 10;

    void onEnable() override { following_ = nullptr; }
    void onAfterFrame() override;

private:
    void lookAround(const Car& car);
    float clearShare(const Car& car, Vec3 pivot, Vec3 arm) const;
    void widen(const Car& car);
    void keepInSight(const Car& car, float pivotHeight);

    Ref<Car> following_;
    float yaw_ = 0, lookYaw_ = 0, pivotHeight_ = 0, armShare_ = 1, widening_ = 0, secondsSinceDrag_ = 0;
};

} // namespace brontar::kit
