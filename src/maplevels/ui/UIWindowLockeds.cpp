/*
 * Offers a locked level for coins and tells how many stars would open it instead. `Init` picks the
 * level, counted from 0, that the other methods work on.
 */
#include "maplevels/ui/UIWindowLockeds.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIMapScreens.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UIWindowLockeds::Init(int iD) {
    Id = iD;
    Show();
    UpdateLocker();
    unlockText->text = "earn " + toText(levelAt(Id).unlockStarsCost - mapscreen->totalStars) + " more stars to unlock";
}

void UIWindowLockeds::UpdateLocker() { levelUnlockButtonText->text = toText(levelAt(Id).unlockCost); }

void UIWindowLockeds::UnlockPressed() {
    // If the coins do not suffice, the level stays locked and this window stays open.
    if (!saved().spend(levelAt(Id).unlockCost)) return windowNoCoins->Init();
    saved().level(Id).unlocked = true;
    saved().Save();
    mapscreen->UpdateCash();
    mapscreen->UpdateLevelButtons();
    Hide();
}

} // namespace brontar::maplevels
