// What sits on the helicopter's camera: the chase, and the triggers of its weapons.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class FollowTargetCamera : public Component {
public:
    Ref<Object> Target;
    /// The share of the way to the target's place, and to its heading, that it covers in a second.
    float PositionFolowForce = 5, RotationFolowForce = 5;

    void onEnable() override;
    void onStep() override;

private:
    /// It has been put at a target since it was enabled.
    bool placed_ = false;
};

class WeoponControlScript : public Component {
public:
    bool IsShooting = false;

    void ShootBoolFire() { IsShooting = true; }
    void ShootBoolOff() { IsShooting = false; }
    void ShootRocket();

    void onFrame() override;

private:
    void fire(int child) const;
};

} // namespace brontar
