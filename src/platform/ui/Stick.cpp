/*
 * Finger and keys both pass through moveKnob, which sets h and v, but only the finger's deflection
 * is fed to the axes from here. The held_ flag keeps the keys from moving the knob during a touch.
 */
#include "platform/ui/Stick.h"

namespace brontar::ui {

Vec2 Stick::pixelAt(Vec2 wanted) const { return placementOf(object()).toPixel(wanted * float(movementRange)); }

void Stick::onFrame() {
    // The keys reach the axes by themselves.
    if (!held_) moveKnob(interactable ? use<Input>().steeringKeys() * float(movementRange) : Vec2(0));
}

void Stick::onDisable() { letGo(); }

void Stick::onPointerDrag(const Pointer& pointer) {
    held_ = true;
    moveKnob(placementOf(object()).toLocal(pointer.position));
    feedAxes(deflection());
}

void Stick::moveKnob(Vec2 offset) {
    // Rounding in the layout must not cost a whole unit.
    constexpr float kTolerance = 1e-3f;
    const auto whole = [&](float units, const std::string& axis) {
        const float range = axis.empty() ? 0 : float(movementRange);
        // The cast drops fractions, so 69.9995 would become 69 without the tolerance.
        return int(std::clamp(units + std::copysign(kTolerance, units), -range, range));
    };
    h = whole(offset.x, horizontalAxis);
    v = whole(offset.y, verticalAxis);
    // Only the drawn knob is held to a circle; h and v may both reach the full range.
    if (knob) knob->setLocalPosition(limitLength(Vec3(h, v, 0), float(movementRange)));
}

void Stick::feedAxes(Vec2 value) const {
    if (!horizontalAxis.empty()) use<Input>().feedAxis(horizontalAxis, value.x);
    if (!verticalAxis.empty()) use<Input>().feedAxis(verticalAxis, value.y);
}

void Stick::letGo() {
    moveKnob({0, 0});
    // Zero is fed just once, and only after a touch, so disabling an idle stick leaves the axes
    // alone.
    if (std::exchange(held_, false)) feedAxes({0, 0});
}

} // namespace brontar::ui
