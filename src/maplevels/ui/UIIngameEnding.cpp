/*
 * Opens the window with the outcome of the run, and carries out the ways of leaving the level.
 * LevelEnd and OnContinue go through OnLevelFinish, which saves; LevelRestart and goHome reset the
 * level's stats instead. The scene change comes last in each of them.
 */
#include "maplevels/ui/UIIngameEnding.h"

#include "ADstuff/Ads.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

namespace brontar::maplevels {

void UIIngameEnding::OnInit() {
    Show();
    isWin = LevelDataClasss::armyIsBeaten();
    // The fitting frame is left as it is, and a window without frames is allowed.
    if (const Ref<Object>& unfitting = isWin ? frameLose : frameWin) unfitting->setActive(false);
    if (isWin) playSound("Brontar_Rage");
    skipInterstitialOnce = false;
}

void UIIngameEnding::OnLevelFinish(bool) {
    saved().Save();
    // The exchange clears the flag as it reads it, so one request skips once.
    if (std::exchange(skipInterstitialOnce, false)) logInfo("Interstitial skipped");
}

void UIIngameEnding::LevelRestart() {
    ads::askForBreak();
    LevelManagers::Instance()->ResetStats();
    // Show stopped the clock, so it is set going again before the scene is reloaded.
    clock().setTimeScale(1);
    scenes().load(scenes().current().name());
}

void UIIngameEnding::LevelEnd() {
    prefs().setInt(kMainMenuShownKey, 1);
    OnLevelFinish(isWin);
    LevelManagers::Instance()->LoadMenu();
}

void UIIngameEnding::OnContinue() {
    OnLevelFinish(isWin);
    LevelManagers::Instance()->LoadNextLevel();
}

Routine UIIngameEnding::goHome() {
    LevelManagers::Instance()->ResetStats();
    Loading->setActive(true);
    co_await fillLoadingBar(loadingSlider);
    LevelManagers::Instance()->LoadMenu();
}

} // namespace brontar::maplevels
