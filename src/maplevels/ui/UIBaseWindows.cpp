/*
 * Switches a window's object on and off together with the time scale, which becomes 0 on showing
 * and 1 on hiding, whatever it was before.
 */
#include "maplevels/ui/UIBaseWindows.h"

#include "ADstuff/Ads.h"
#include "maplevels/sound/SoundsManager.h"

namespace brontar::maplevels {

void UIBaseWindows::Show() {
    clock().setTimeScale(0);
    object().setActive(true);
}

void UIBaseWindows::Hide() {
    clock().setTimeScale(1);
    object().setActive(false);
}

void UIBaseWindows::add() { ads::askForBreak(); }

void UIBaseWindows::OnClick() { playSound("Click"); }

} // namespace brontar::maplevels
