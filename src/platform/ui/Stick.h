// The on-screen stick. It feeds the named axes, and follows the steering keys while no finger holds it.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace brontar::ui {

class Stick : public Control {
public:
    /// How far the knob goes along each axis, in canvas units.
    int movementRange = 70;
    /// An axis with no name is not used, and the knob does not move along it.
    std::string horizontalAxis = kHorizontalAxis, verticalAxis = kVerticalAxis;
    /// A child anchored at the centre.
    Ref<Object> knob;

    /// The knob's offset from rest in whole canvas units, right and up; 0 once the finger lifts.
    int h = 0, v = 0;

    /// Each from -1 to 1.
    Vec2 deflection() const { return Vec2(h, v) / float(movementRange); }
    /// Where a finger gives that deflection.
    Vec2 pixelAt(Vec2 deflection) const;

    void onFrame() override;
    void onDisable() override;
    void onPointerDown(const Pointer& pointer) override { onPointerDrag(pointer); }
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer&) override { letGo(); }

private:
    void moveKnob(Vec2 offset);
    void feedAxes(Vec2 value) const;
    void letGo();

    bool held_ = false;
};

} // namespace brontar::ui
