// A window onto content that is larger than it, which a finger drags and flings. Its `Rect` should clip.
#pragma once

#include "platform/ui/Pointer.h"

namespace brontar::ui {

class ScrollList : public Control {
public:
    /// A child, which moves along each axis in which it is larger than the list.
    Ref<Object> content;
    /// Optional: a child whose anchors are set to show which part of the height is in view.
    Ref<Object> thumb;

    /// Moves the content at once, as far as its edges allow. In canvas units, y up.
    void scrollBy(Vec2 offset);
    /// Brings something in the content as near to the middle as it can come.
    void centreOn(const Object& item);

    void onFrame() override;
    void onDisable() override { velocity_ = {0, 0}; }
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

private:
    /// Canvas units a second.
    Vec2 velocity_{0, 0};
    Vec2 draggedThisFrame_{0, 0};
    bool held_ = false;
};

} // namespace brontar::ui
