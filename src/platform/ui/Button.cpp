/*
 * Runs the actions of a press and its release. Feedback follows the release if there is an onClick
 * or no onDown, otherwise the down.
 */
#include "platform/ui/Button.h"

namespace brontar::ui {

void Button::onPointerDown(const Pointer&) {
    pressed_ = true;
    if (onClick.empty() && !onDown.empty()) answer(onDown);
    else onDown.run();
}

void Button::onPointerUp(const Pointer& pointer) {
    pressed_ = false;
    onUp.run();
    if (pointer.inside && !pointer.cancelled && (!onClick.empty() || onDown.empty())) answer(onClick);
}

void Button::answer(const Actions& actions) const {
    actions.run();
    if (feedback) feedback();
}

} // namespace brontar::ui
