/*
 * Moves the cover's alpha towards 1 while the hold time or a hand-over lasts, then back to 0,
 * where it switches itself off.
 */
#include "openworld/hub/Curtain.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/ui/Canvas.h"

namespace brontar {

void Curtain::onEnable() {
    opensAt_ = clock().realTime() + holdSeconds;
    object().get<ui::CanvasGroup>()->alpha = closeSeconds > 0 ? 0 : 1;
}

void Curtain::onFrame() {
    ui::CanvasGroup& cover = *object().get<ui::CanvasGroup>();
    const bool closing = clock().realTime() < opensAt_ || MainControllerOpenWorld::instance->handingOver;
    const float seconds = closing ? closeSeconds : openSeconds;
    // With 0.4 seconds to open and 0.02 since the last frame, alpha falls by 0.05; a duration of
    // zero jumps at once.
    cover.alpha = moveTowards(cover.alpha, closing ? 1 : 0, seconds > 0 ? clock().realDelta() / seconds : 1);
    cover.blocksTouches = closing;
    if (!closing && cover.alpha == 0) object().setActive(false);
}

} // namespace brontar
