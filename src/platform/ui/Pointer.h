// How fingers reach components. A finger belongs to the object it came down on until it lifts.
#pragma once

#include "platform/ui/Rect.h"

namespace brontar::ui {

struct Pointer {
    int finger = 0;
    /// In pixels from the top left.
    Vec2 position{0, 0};
    /// The last move, in canvas units with y up.
    Vec2 delta{0, 0};
    /// Over the object that it came down on.
    bool inside = true;
    /// It did not lift: a list took it over, or the object was switched off. This is no click.
    bool cancelled = false;
};

/// Derive a component from this as well, and its object's rectangle takes touches, one finger at a time.
/// Every handler on the object hears, and every down is followed by an up.
class PointerHandler {
public:
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerDrag(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

/// The base of buttons, sliders, sticks and lists.
class Control : public Component, public PointerHandler {
public:
    /// Cleared, it still stops touches but does not answer, and is drawn greyed.
    bool interactable = true;
};

} // namespace brontar::ui
