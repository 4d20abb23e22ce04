// The main menu: its panels, the gates of the modes, the rewarded offers, and the way into each mode's scene.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class MainMenuController : public Component {
public:
    static inline Ref<MainMenuController> instance;

    /// Entries of `Panels`.
    enum Panel { kMorePanel, kLevelPanel, kFirstPanel, kExitPanel, kModePanel, kPanelCount };
    /// The child of a level button that marks it as locked.
    static constexpr int kLockChild = 2;

    // What opens each gate.
    static constexpr int kPressesForCitySmash = 2;
    static constexpr int kVideosForMonsterMap = 3;
    static constexpr int kCityLevelsForMonsterMap = 13;
    static constexpr int kRunnerLevelForOpenWorld = 4;

    /// The value of `Reward` that pays cash, and how much.
    static constexpr int kCashReward = 1, kRewardCash = 250;

    std::vector<Ref<Object>> Panels;
    /// For each city-smash level, its button and the button of the video that unlocks it.
    std::vector<Ref<Object>> Levels, LevelsWatchVideo;
    /// The marks on the first and the second mode.
    Ref<Object> Mode1Sel, Mode2Sel;

    /// The progress panel of a mode's start and of the exit, with its place for an ad and its percentage.
    Ref<Object> LoadingPanel, LoadingP_Native;
    Ref<ui::Text> Loadingtext;
    /// The same for `EnablePanels`.
    Ref<Object> loading, P_native;
    Ref<ui::Text> loadingtext;
    /// The bar of both.
    Ref<ui::Image> loading_slider;

    /// City smash's gate: the count of presses, its video button, and the start button that replaces them.
    Ref<ui::Text> txt;
    Ref<Object> videoad, Mode_Starbtn;
    /// The monster map's gate.
    Ref<Object> Mode2Lock;
    Ref<ui::Text> watchVideoText;
    /// The open world's gate: the alert while it is shut, and the entry once it is open.
    Ref<Object> Mode2Alert, Startopenworld;

    Ref<Object> NoVideo, CoinAnim;
    Ref<ui::Text> CashText, MMText, LsText;

    /// The index of the level whose video unlock is offered.
    int Current = 0;
    int Reward = 0;
    int Rand = 0;
    bool activateScene = false;

    // Panels.

    /// Shows the panel after a progress bar.
    void EnablePanels(Ref<Object> G_Obj);
    void EnablePanelsWoutLoad(Ref<Object> G_Obj);
    void Modeunlockingcheck();
    void OnExit();
    void QuitYEs();

    // Into a mode.

    void SelectMode(int modeIndex);
    /// Selects city smash.
    void NewBtnClick();
    /// Selects a city-smash level, from 1.
    void GameplayLoad(int level);
    /// Runs the progress bar, then loads the selected mode.
    void LoadingOn();
    void MonsterSmashLevel();
    void GamePlayScene();
    /// Loads the runner, or city smash if any other mode is selected.
    void SceneOn(int ran);
    void SceneRandom();
    void ActivateLoadedScene() { activateScene = true; }

    // Sound, ads and links.

    void ButtonClick();
    void AdCall();
    void RateUS();
    void MoreGames();
    void Privacy();

    // Rewarded offers.

    /// Each press counts towards city smash, whether or not a video plays.
    void UnlockModeBtn();
    /// The reward is given also when there is no video.
    void Watchvideo(int R);
    void Watchvideo250();
    /// A video towards the monster map.
    void CompainDoubleRV();
    void OffObjectAfterwatchvideo(int currentlevel) { Current = currentlevel; }
    /// A video that unlocks the level `Current`.
    void WatchLevelVideo();
    void ModeUnlockWV() {}

    // What a finished video may set off.

    void btnvideoReward();
    void DoubleRV();
    void modeUnlocked();
    void WatchvideoObjects();
    void offObjectWV();

    void onWake() override;

private:
    void hidePanels();
    void showFirstPanel();
    Routine changePanel(Ref<Object> target);
    Routine startMode();
    Routine OnExitAfterLoading();
    void showLoadingPanel(bool shown);
    void recoverFromFailedLoad();

    void showGates();
    void showCitySmashGate();
    void openLevel(int index);
    void offerLevelVideo(int index);
    void showCash();
    /// False when no video could be shown.
    bool showVideo(void (MainMenuController::*onReward)());
    void showNoVideo();
    void offNoAd();
    Routine WatchDelay();
    void CashDoubleSP();
    void AfterRewardCash();
    Routine unlockCurrentLevel();
};

} // namespace brontar
