/*
 * Moves widgets by working out their scale or rotation from the real time, frame by frame, so no
 * step builds on the last one. popIn, pulse and spin add the matching component and return the
 * same object, so that calls can be nested.
 */
#include "content/widgets/Motion.h"

#include "content/widgets/Widgets.h"

namespace brontar::widgets {
namespace {

constexpr float kPopSeconds = 0.24f;
/// Near enough to its full size that a quick finger still finds its buttons.
constexpr float kPopStartScale = 0.8f;
constexpr float kPopOvershoot = 2.6f;
constexpr float kPulseSeconds = 1.1f;

} // namespace

void PopIn::onEnable() {
    shownAt_ = clock().realTime();
    settled_ = false;
    // Applied at once, so the widget is not left at its earlier scale until the next frame.
    onFrame();
}

void PopIn::onFrame() {
    if (settled_) return;
    const float seconds = clock().realTime() - shownAt_ - delaySeconds;
    const float left = 1 - clamp01(seconds / kPopSeconds);
    // left runs from 1 down to 0. At 1 the shortfall is 1 and the scale 0.8; at 0.5 it is 0.25 *
    // (1.8 - 2.6) = -0.2, which lifts the scale to 1.04; at 0 the scale is exactly 1.
    const float shortfall = left * left * ((kPopOvershoot + 1) * left - kPopOvershoot);
    object().setLocalScale(seconds < 0 ? 0 : 1 - shortfall * (1 - kPopStartScale));
    settled_ = left == 0;
}

void Pulse::onFrame() { object().setLocalScale(1 + amount * std::sin(clock().realTime() * 2 * kPi / kPulseSeconds)); }

// The minus sign makes the turn clockwise, and wrap keeps the angle within one full turn however
// long the clock has run.
void Spin::onFrame() { object().setLocalEuler({0, 0, -wrap(clock().realTime() * degreesPerSecond, 360)}); }

Object& popIn(Parent widget, float delaySeconds) {
    widget.object.add<PopIn>().delaySeconds = delaySeconds;
    return widget.object;
}

Object& pulse(Parent widget, float amount) {
    widget.object.add<Pulse>().amount = amount;
    return widget.object;
}

Object& spin(Parent widget, float degreesPerSecond) {
    widget.object.add<Spin>().degreesPerSecond = degreesPerSecond;
    return widget.object;
}

} // namespace brontar::widgets
