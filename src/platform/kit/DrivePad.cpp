/*
 * Merges the stick, the keys and the held on-screen pedals into one `DriveInput`.
 */
#include "platform/kit/DrivePad.h"

#include "platform/input/Input.h"

namespace brontar::kit {
namespace {

/// A thumb is never quite on a stick's axis.
constexpr float kDeadZone = 0.12f;

// What is left beyond the dead zone is stretched to the full range, so there is no jump at its
// edge: 0.56 becomes 0.5.
float pastDeadZone(float value) { return std::copysign(fractionBetween(kDeadZone, 1, std::abs(value)), value); }

} // namespace

DriveInput DrivePad::read() const {
    const Input& input = use<Input>();
    const auto held = [&](Pedal pedal) { return held_[std::size_t(pedal)] ? 1.0f : 0.0f; };
    const float steer = pastDeadZone(input.axis(kHorizontalAxis)) + held(Pedal::Right) - held(Pedal::Left);
    const float throttle = pastDeadZone(input.axis(kVerticalAxis)) + held(Pedal::Accelerate);
    // The brake wins over stick and accelerator.
    return {std::clamp(steer, -1.0f, 1.0f), held(Pedal::Brake) > 0 ? -1 : std::clamp(throttle, -1.0f, 1.0f),
            held(Pedal::Handbrake) > 0 || input.keyHeld("Space")};
}

void DrivePad::onDisable() {
    held_ = {};
    // Another pad may have taken over by now, and must stay current.
    if (current == this) current = nullptr;
}

} // namespace brontar::kit
