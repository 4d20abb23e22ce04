/*
 * Lowers the gauge with rageTime during a rage, then refills it over rechargeSeconds before the
 * button works again.
 */
#include "smash/monster/RageControl.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void RageControl::onFrame() {
    // With 2.5 of 5 seconds left, the gauge stands at 0.5.
    if (monster->raging()) charge_ = monster->rageTime / Player_Controller::kRageSeconds;
    else charge_ = moveTowards(charge_, 1, clock().delta() / rechargeSeconds);
    gauge->setFill(charge_);
    button->interactable = charge_ >= 1 && !monster->raging();
}

} // namespace brontar
