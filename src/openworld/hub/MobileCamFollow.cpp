/*
 * Reads a single touch and the right mouse button after each frame. Both share the last pixel and
 * the dragging flag, and both end in dragTo, which adds the movement to the angles. A drag has to
 * start with a press, which sets the pixel to measure from.
 */
#include "openworld/hub/MobileCamFollow.h"

#include "platform/input/Input.h"

namespace brontar {
namespace {

constexpr float kLowestPitch = -20, kHighestPitch = 80;
constexpr const char* kLookButton = "RightMouse";

} // namespace

void MobileCamFollow::SetCameraHeightAndDistance(float newHeight, float newDistance) {
    height = newHeight;
    distance = newDistance;
}

void MobileCamFollow::onAfterFrame() {
    if (!target) return;
    const Input& input = use<Input>();
    if (input.touches().size() == 1) {
        const Touch& touch = input.touches().front();
        if (touch.phase == TouchPhase::Began) lastPixel_ = touch.position;
        // At 0.2 degrees a pixel, a finger that moves 100 pixels turns the view by 20 degrees.
        if (touch.phase == TouchPhase::Moved && dragging_) dragTo(touch.position, rotationSpeed);
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended)
            dragging_ = touch.phase == TouchPhase::Began;
    }
    if (input.keyWentDown(kLookButton)) {
        lastPixel_ = input.pointer();
        dragging_ = true;
    }
    if (input.keyHeld(kLookButton) && dragging_) dragTo(input.pointer(), rotationSpeed * clock().delta());
    if (input.keyWentUp(kLookButton)) dragging_ = false;
}

void MobileCamFollow::dragTo(Vec2 pixel, float degreesPerPixel) {
    // Pixels count downwards, so a finger that moves up lowers the pitch.
    const Vec2 turn = (pixel - std::exchange(lastPixel_, pixel)) * degreesPerPixel;
    currentYaw += turn.x;
    // The yaw may grow without limit, but the pitch stops: from 70, a drag worth 20 degrees ends
    // at 80.
    currentPitch = std::clamp(currentPitch + turn.y, kLowestPitch, kHighestPitch);
}

} // namespace brontar
