// The window of a locked level: tells how many stars are missing, and sells the level for coins.
#pragma once

#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

class UIMapScreens;

class UIWindowLockeds : public UIBaseWindows {
public:
    Ref<UIMapScreens> mapscreen;
    Ref<UIWindowNoCoinss> windowNoCoins;
    Ref<ui::Text> levelUnlockButtonText, unlockText;
    /// The level's index.
    int Id = 0;

    void Init(int iD);
    void UpdateLocker();
    void UnlockPressed();
};

} // namespace brontar::maplevels
