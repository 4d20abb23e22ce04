#include "platform/render/CameraKick.h"

namespace brontar {

void CameraKick::kick(float strength) {
    if (current) current->strength_ = clamp01(std::max(current->strength_, strength));
}

void CameraKick::onAfterFrame() {
    if (strength_ == 0) return;
    strength_ = moveTowards(strength_, 0, clock().realDelta() / seconds);
    // Radians a second of pitch, yaw and roll, chosen not to fall into step.
    constexpr Vec3 kRates{47, 37, 29};
    const Vec3 phase = kRates * clock().realTime();
    const Vec3 swing{std::sin(phase.x), 0.5f * std::sin(phase.y), 0.6f * std::sin(phase.z)};
    object().setLocalEuler(swing * degrees * strength_);
}

} // namespace brontar
