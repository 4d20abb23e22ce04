// The map of the levels: the totals, the level buttons below its object, and the ways out.
#pragma once

#include "maplevels/ui/SmallWidgets.h"

namespace brontar::maplevels {

class UIUpgradeScreens;
class UIWindowLockeds;
class UIWindowNoCoinss;
class UIWindowPlays;

class UIMapScreens : public Component {
public:
    Ref<Object> lvlSel;
    Ref<ui::Text> gameCashText, starsText;
    Ref<UIWindowPlays> windowPlay;
    Ref<UIWindowLockeds> windowLocked;
    Ref<UIWindowNoCoinss> windowNoCoins;
    Ref<UIInfosLabel> windowInfo;
    Ref<UIUpgradeScreens> windowUpgrade;
    Ref<UIExclamationWidgets> upgradeExclamation, dailyExclamation;
    Ref<UIMessages> uiMessage;
    /// At the last count.
    int totalStars = 0;

    void UpdateCash();
    void UpdateStars();
    void UpdateLevelButtons();
    void BacktoMainMenu();
    /// Everything but the stars and the daily reward goes back to a first run's.
    void ResetProgress();
    /// Opens the play window for the level it showed last, which at first is the first level.
    void initBtn();
    /// Does nothing: each level's lock opens the window for its own level.
    void ShowWindowLocked() {}
    Routine MonsterUnlock();

    void onStart() override;
};

} // namespace brontar::maplevels
