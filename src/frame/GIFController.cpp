/*
 * Shows the object's children one at a time. Each enabling hides them all and schedules the run,
 * which begins only if the object is still active.
 */
#include "frame/GIFController.h"

namespace brontar {

void GIFController::onEnable() {
    callAfter<&GIFController::StartWorking>(StartDelay);
    hideChildren();
}

void GIFController::StartWorking() {
    if (object().active()) run<&GIFController::Animation>();
}

Routine GIFController::Animation() {
    for (int i = 0; i < object().childCount();) {
        co_await waitRealSeconds(delaybetween);
        if (!Useforanimator) hideChildren();
        object().child(i).setActive(true);
        // With three children, i returns to 0 after the third and the loop goes on; with
        // Useforanimator it stays at 3 and ends.
        if (++i == object().childCount() && !Useforanimator) i = 0;
    }
}

void GIFController::hideChildren() {
    for (Object* child : object().children()) child->setActive(false);
}

} // namespace brontar
