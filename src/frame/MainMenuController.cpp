/*
 * Sets the menu up from stored progress on waking, then answers its buttons by swapping panels or
 * starting a mode. A start takes several calls that share stored state: one puts the mode in the
 * preferences, for city smash another puts the level in Globalscript, and LoadingOn then runs a
 * timed bar, reads the mode back and asks for its scene. The loading panel stays up while that
 * scene loads, and a failed load takes it down again.
 */
#include "frame/MainMenuController.h"

#include "ADstuff/Ads.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/ProgressCount.h"
#include "frame/SharedKeys.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr const char* kMenuEvent = "QRN4_MM";
// The counts stop here. Only startMode goes on to write 100%; the other two bars close at 99.
constexpr int kLastPercent = 99;
constexpr float kStepSeconds = 0.04f;
constexpr float kFullBarSeconds = 2;

} // namespace

void MainMenuController::onWake() {
    clock().setTimeScale(1);
    world().screen().setOrientation(Orientation::Automatic);
    instance = this;
    // A stored level out of range is pulled in: 0 becomes 1 and 41 becomes 40. Modeunlockingcheck
    // compares this copy, not the preference.
    Globalscript::currentlevelScale = std::clamp(prefs().getInt(keys::kUnlockLevelScale, 1), 1, kRunnerLevelCount);
    showGates();
    showCash();
    showFirstPanel();
    scenes().loadFailed.subscribe(*this, [this](std::string_view) { recoverFromFailedLoad(); });
    ads::sendAndLogEvent(world(), kMenuEvent);
}

void MainMenuController::showFirstPanel() {
    // Reading the flag also clears it, so one return from another scene leads to the mode panel
    // once.
    if (!std::exchange(Globalscript::Fromotherscene, false)) return Panels.at(kFirstPanel)->setActive(true);
    Panels.at(kModePanel)->setActive(true);
    Mode1Sel->setActive(false);
    Mode2Sel->setActive(true);
}

void MainMenuController::hidePanels() {
    for (const Ref<Object>& panel : Panels) panel->setActive(false);
}

void MainMenuController::EnablePanels(Ref<Object> G_Obj) {
    hidePanels();
    run(changePanel(std::move(G_Obj)));
}

void MainMenuController::EnablePanelsWoutLoad(Ref<Object> G_Obj) {
    hidePanels();
    G_Obj->setActive(true);
}

// The target is taken by value because the routine outlives the call that started it. Counting
// from 0 to 99 makes 100 waits of 0.04 s, so the target appears after about 4 s.
Routine MainMenuController::changePanel(Ref<Object> target) {
    loading->setActive(true);
    P_native->setActive(true);
    co_await ProgressCount(loading_slider, loadingtext).run(0, kLastPercent, kStepSeconds);
    P_native->setActive(false);
    loading->setActive(false);
    target->setActive(true);
}

// With the gate at 4, runner levels 1 to 3 raise the alert, and 4 or more shows the entry.
void MainMenuController::Modeunlockingcheck() {
    (Globalscript::currentlevelScale < kRunnerLevelForOpenWorld ? Mode2Alert : Startopenworld)->setActive(true);
}

void MainMenuController::OnExit() {
    prefs().setInt(keys::kFirstTime, 0);
    ButtonClick();
    run<&MainMenuController::OnExitAfterLoading>();
}

Routine MainMenuController::OnExitAfterLoading() {
    hidePanels();
    showLoadingPanel(true);
    co_await ProgressCount(loading_slider, Loadingtext).run(0, kLastPercent, kStepSeconds);
    showLoadingPanel(false);
    EnablePanelsWoutLoad(Panels.at(kExitPanel));
}

void MainMenuController::QuitYEs() {
    ButtonClick();
    world().requestQuit();
}

void MainMenuController::SelectMode(int modeIndex) { prefs().setInt(keys::kScaleMode, modeIndex); }

void MainMenuController::NewBtnClick() {
    SelectMode(kCitySmashMode);
    ButtonClick();
}

// Loads nothing itself: the level waits in Globalscript until LoadingOn starts the mode.
void MainMenuController::GameplayLoad(int level) {
    ButtonClick();
    Globalscript::currentlevel = level;
}

void MainMenuController::LoadingOn() {
    ButtonClick();
    run(startMode());
}

Routine MainMenuController::startMode() {
    Panels.at(kLevelPanel)->setActive(false);
    showLoadingPanel(true);
    const ProgressCount count(loading_slider, Loadingtext, waitRealSeconds);
    co_await count.run(0, kLastPercent, kStepSeconds);
    LoadingP_Native->setActive(false);
    // Only the text: the bar stays where the count left it.
    if (Loadingtext) Loadingtext->text = "100%";
    co_await waitSeconds(kFullBarSeconds);
    // Read after the waits, so the mode stored by now decides; with none stored it is the runner.
    switch (prefs().getInt(keys::kScaleMode, kRunnerMode)) {
    case kMonsterMapMode: MonsterSmashLevel(); break;
    case kCitySmashMode: GamePlayScene(); break;
    case kRunnerMode: SceneOn(Rand); break;
    }
}

void MainMenuController::showLoadingPanel(bool shown) {
    LoadingPanel->setActive(shown);
    LoadingP_Native->setActive(shown);
}

void MainMenuController::recoverFromFailedLoad() {
    // A load that fails while the loading panel is down leaves the panels as they are.
    if (!LoadingPanel->activeSelf()) return;
    showLoadingPanel(false);
    EnablePanelsWoutLoad(Panels.at(kModePanel));
}

void MainMenuController::MonsterSmashLevel() { scenes().loadAsync("MenuMap"); }
void MainMenuController::GamePlayScene() { scenes().loadAsync("GamePlay2"); }

void MainMenuController::SceneOn(int ran) {
    // The number does not affect the choice below: 0 and 4 lead to the same scene, since the
    // stored mode decides.
    Rand = ran;
    if (prefs().getInt(keys::kScaleMode, kRunnerMode) != kRunnerMode) GamePlayScene();
    else scenes().loadAsync("Scale_Man_Scene");
}

void MainMenuController::SceneRandom() { SceneOn(random().between(0, 5)); }

void MainMenuController::ButtonClick() { AudioClipManager::playIfPresent("Click"); }

void MainMenuController::AdCall() { ads::askForBreak(); }

void MainMenuController::RateUS() {
    ButtonClick();
    ads::openRatingPage();
}

void MainMenuController::MoreGames() {
    ButtonClick();
    ads::openMoreGamesPage();
}

void MainMenuController::Privacy() {
    ButtonClick();
    ads::openPrivacyPage(world());
}

} // namespace brontar
