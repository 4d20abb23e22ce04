/*
 * Moves cameras around vehicles: one turns with the finger about a pivot, the other follows with a
 * lag in heading and height. Both scale their steps by the frame's time and do nothing without a
 * vehicle.
 */
#include "openworld/hub/Viewpoints.h"

#include "platform/input/Input.h"
#include "platform/kit/Waypoint.h"

namespace brontar {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;

} // namespace

void RotateAroundObject::HandleTouch() {
    const std::vector<Touch>& touches = use<Input>().touches();
    if (touches.size() != 1) targetX = 0;
    else if (touches[0].phase == TouchPhase::Moved) targetX = touches[0].delta.x * touchSensitivity;
}

void RotateAroundObject::HandleMouse() {
    // The mouse with its button down is the first finger.
    const std::vector<Touch>& touches = use<Input>().touches();
    targetX = touches.empty() ? 0 : touches[0].delta.x * kMouseAxisPerPixel * mouseSensitivity;
}

void RotateAroundObject::onFrame() {
    if (isRotateCar || !vehicleRoot) return;
    HandleTouch();
    // The wanted speed is approached gradually, so the camera coasts to a stop after the finger
    // lifts. velocityX carries the smoothing from frame to frame.
    currentX = smoothDamp(currentX, targetX, velocityX, smoothTime, clock().delta());
    const Quat turn = aroundAxis(kUp, currentX * clock().delta());
    const Vec3 pivot = vehicleRoot->position();
    // Position and rotation take the same turn, which keeps the vehicle at the same place in view.
    // Normalizing stops rounding errors from piling up in the rotation.
    object().setPose({pivot + turn * (object().position() - pivot), glm::normalize(turn * object().rotation())});
}

void newSmoothFollow::onAfterFrame() {
    if (!target) return;
    const float seconds = clock().delta();
    // With a damping of 3, a frame of 1/60 s closes 0.05 of the gap.
    const float yaw = blendAngle(object().euler().y, target->euler().y, rotationDamping * seconds);
    Vec3 position = target->position() - aroundAxis(kUp, yaw) * kForward * distance;
    // Replaces the height from the line above; the horizontal distance has no lag of its own.
    position.y = blend(object().position().y, target->position().y + height, heightDamping * seconds);
    object().setPosition(position).lookAt(target->position());
}

void Off_Obj::onEnable() { Off->get<kit::Waypoint>()->setEnabled(false); }

} // namespace brontar
