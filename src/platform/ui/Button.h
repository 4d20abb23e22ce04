// A control that is clicked or held.
#pragma once

#include "platform/scene/Action.h"
#include "platform/ui/Pointer.h"

namespace brontar::ui {

class Button : public Control {
public:
    /// When the finger lifts over it.
    Actions onClick;
    /// For buttons that are held. `onUp` comes however the hold ends.
    Actions onDown, onUp;
    /// Runs after the click's actions, or after the down's when it has only those: the place for its sound.
    std::function<void()> feedback;

    /// While it is, it is drawn smaller and darker.
    bool pressed() const { return pressed_; }

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

private:
    void answer(const Actions& actions) const;

    bool pressed_ = false;
};

} // namespace brontar::ui
