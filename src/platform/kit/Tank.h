// A tank's turret and gun. It sits beside the tracked `Car` that `addTrackedCar` makes.
#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace brontar::kit {

class Launcher;

class Tank : public Component {
public:
    /// The turret turns about y, and its child the barrel about x.
    Ref<Object> turret, barrel;
    /// The barrel's mouth. The gun is the first `Launcher` on or below it, whose projectile is the shell.
    Ref<Object> barrelExit;
    /// Degrees a second.
    float turnRate = 90;
    float lowestPitch = -8, highestPitch = 30;
    /// Metres a second that a shot gives the hull, and metres that it drives the barrel back.
    float recoilSpeed = 1.2f, recoilTravel = 0.5f;
    /// Unset, the gun stays level and points the way the main camera looks.
    std::optional<Vec3> aimPoint;

    /// False while the gun reloads.
    bool fire();

    void onStart() override;
    void onFrame() override;

private:
    Vec3 wantedDirection() const;
    void recoil();

    Ref<Launcher> gun_;
    Vec3 barrelRest_ = kZero;
    float yaw_ = 0, pitch_ = 0, kick_ = 0;
};

} // namespace brontar::kit
