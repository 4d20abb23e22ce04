// Turns drags of one finger, or of the right mouse button, into a yaw and a pitch. It moves nothing itself.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class MobileCamFollow : public Component {
public:
    /// It rests while this is unset.
    Ref<Object> target;
    /// Degrees for a pixel.
    float rotationSpeed = 0.2f;
    float height = 2, distance = 5, smoothSpeed = 5;
    float currentYaw = 0, currentPitch = 10;

    void SetCameraHeightAndDistance(float newHeight, float newDistance);

    void onAfterFrame() override;

private:
    void dragTo(Vec2 pixel, float degreesPerPixel);

    bool dragging_ = false;
    Vec2 lastPixel_{0, 0};
};

} // namespace brontar
