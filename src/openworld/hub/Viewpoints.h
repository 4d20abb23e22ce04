// Two simple ways for a camera to attend a vehicle, and a switch for a waypoint.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// Circles a vehicle as one finger drags across the screen.
class RotateAroundObject : public Component {
public:
    Ref<Object> vehicleRoot;
    float mouseSensitivity = 120, touchSensitivity = 0.2f;
    float smoothTime = 0.08f;
    /// Set, it stands still.
    bool isRotateCar = false;
    /// Degrees a second: wanted and actual, and the rate at which the second changes.
    float targetX = 0, currentX = 0, velocityX = 0;

    void HandleTouch();
    void HandleMouse();

    void onFrame() override;
};

/// Trails its target from behind and above.
class newSmoothFollow : public Component {
public:
    Ref<Object> target;
    float distance = 10, height = 5;
    /// The share of each gap that is closed in a second.
    float rotationDamping = 3, heightDamping = 2;

    void onAfterFrame() override;
};

/// When switched on, it silences the waypoint on another object.
class Off_Obj : public Component {
public:
    Ref<Object> Off;

    void onEnable() override;
};

} // namespace brontar
