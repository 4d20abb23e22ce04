/*
 * Keeps the map's totals and level buttons in step with the save data and leads to the other
 * windows and the main scene. `UpdateStars` stores the count that `UpdateLevelButtons` hands to
 * each button, so it has to run first.
 */
#include "maplevels/ui/UIMapScreens.h"

#include "frame/Globalscript.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UILevelButtonWidgets.h"
#include "maplevels/ui/UIUpgradeScreens.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UIMapScreens::onStart() {
    clock().setTimeScale(1);
    UpdateCash();
    UpdateStars();
    windowPlay->Hide();
    windowNoCoins->Hide();
    UpdateLevelButtons();
}

void UIMapScreens::UpdateCash() {
    gameCashText->text = toText(saved().coinCount);
    // What can be bought depends on the coins, so the upgrade widgets are redrawn with them.
    windowUpgrade->RefreshWidgets();
}

void UIMapScreens::UpdateStars() {
    totalStars = saved().GetStarsCount();
    starsText->text = toText(totalStars);
}

void UIMapScreens::UpdateLevelButtons() {
    for (const auto& button : object().allInChildren<UILevelButtonWidgets>(true)) {
        const int index = button->levelId - 1;
        // A bad number ends the whole loop, not just this button: with 30 entries, `levelId` 31
        // gives index 30, and the buttons after it are not refreshed.
        if (index < 0 || index >= std::ssize(saved().levelData))
            return logWarning("No level data found for " + toText(index));
        button->refresh(totalStars);
    }
}

void UIMapScreens::BacktoMainMenu() {
    Globalscript::Fromotherscene = true;
    scenes().loadAsync("MainScene");
}

void UIMapScreens::ResetProgress() {
    saved().ResetSavedData();
    saved().FillInitialData();
    UpdateCash();
    UpdateLevelButtons();
}

void UIMapScreens::initBtn() {
    windowPlay->SelectInit();
    lvlSel->setActive(false);
}

Routine UIMapScreens::MonsterUnlock() {
    constexpr float kDelaySeconds = 0.3f;
    co_await waitSeconds(kDelaySeconds);
    if (!Quaddle::GamesManager::gm->UpdateMonsterUnlockStatus()) co_return;
    saved().Save();
    uiMessage->ShowMessage("New Monster Unlocked");
}

} // namespace brontar::maplevels
