/*
 * Runs the panel around the map: its totals, its buttons and a loading bar shown before an object
 * appears. The totals are plain copies of the save data, so `EarningUpdate` has to follow a change
 * for it to be seen. Whether the level selection opens at start hangs on a stored preference,
 * which waking sets to 1 and quitting to 0.
 */
#include "maplevels/ui/UIManager.h"

#include "ADstuff/Ads.h"
#include "frame/ProgressCount.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

void UIManager::onWake() {
    instance = this;
    prefs().setInt(kMainMenuShownKey, 1);
}

void UIManager::onStart() {
    EarningUpdate();
    if (prefs().getInt(kMainMenuShownKey) != 1) return;
    LevelSelection->setActive(true);
    MM->setActive(false);
}

void UIManager::onAppQuit() {
    prefs().setInt(kMainMenuShownKey, 0);
    logInfo("gameee offfff");
}

void UIManager::EarningUpdate() {
    for (const auto& text : starsText) text->text = toText(saved().GetStarsCount());
    for (const auto& text : gameCashText) text->text = toText(saved().coinCount);
}

void UIManager::LoadObjectAfterLoading(Ref<Object> G_Obj) { run(showAfterLoading(G_Obj)); }

// The object is taken by value, so the routine keeps its own reference while it waits for the bar.
Routine UIManager::showAfterLoading(Ref<Object> shown) {
    clock().setTimeScale(1);
    logInfo("Loading");
    loading->setActive(true);
    Native_Ad->setActive(true);
    co_await fillLoadingBar(loadingSlider);
    Native_Ad->setActive(false);
    loading->setActive(false);
    shown->setActive(true);
}

void UIManager::addcall() { ads::askForBreak(); }

void UIManager::RewardWV() {
    constexpr int kGiftCoins = 300;
    ads::askForBreak();
    // The coins do not depend on the break, as no result of it is read.
    saved().coinCount += kGiftCoins;
    EarningUpdate();
}

void UIManager::More_Games() { ads::openMoreGamesPage(); }

void UIManager::Rateus() { ads::openRatingPage(); }

void UIManager::ExitBtn() {
    ads::askForBreak();
    world().requestQuit();
}

Routine fillLoadingBar(Ref<ui::Image> bar) {
    constexpr float kStepSeconds = 0.04f;
    return ProgressCount(std::move(bar), {}, waitRealSeconds).run(0, 99, kStepSeconds);
}

} // namespace brontar::maplevels
