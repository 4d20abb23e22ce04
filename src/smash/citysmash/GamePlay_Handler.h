// The controller and head-up display of a city level: its six targets and counters, the cash labels, the pause, the
// win and the ways out (those in GamePlay_HandlerResults.cpp). The open world's monster mode carries one too.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brontar {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class GamePlay_Handler : public Component {
public:
    static inline Ref<GamePlay_Handler> instance;

    /// The pace of play.
    static constexpr float kTimeScale = 1.25f;
    /// Scaled, and shorter than any frame: a refresh that comes every frame while time runs.
    static constexpr float kCashRefreshSeconds = 0.0001f;
    static constexpr float kCoinAnimSeconds = 2.5f;

    Ref<Object> PlayerBrontar;

    /// The targets of every level.
    std::vector<int> vehiclesCount, HeliCount, tankcount, buildingCount, radiationCount, GasStationCount;
    /// The targets of this level.
    int VehicleScore = 0, HeliScore = 0, TankScore = 0, BuildingScore = 0, RadiationScore = 0, GasStationScore = 0;
    int currentVehiclesCount = 0, currentHeliCount = 0, currentTankCount = 0, currentBuildingCount = 0,
        currentRadiationCount = 0, currentGasStationCount = 0;
    /// Radiation for each counted building.
    int RadScore = 3;
    /// The step of the gas-station counter.
    int GasScore = 1;

    /// Each may be unset. Its first child is a done mark.
    Ref<ui::Text> vehiclesCountText, HeliCountText, TanksCountText, buildingCountText, RadiationCount, GasStationText;
    /// A counter label's size when it pops, and at rest.
    Vec3 startscale{1.5f}, endscale = kOne;
    Ref<ui::Text> Level;

    /// The cash on display, which the bonus buttons raise without booking it.
    float currentscore = 0;
    int score = 0;
    /// The level cash that a restart puts back.
    int start_gameScore = 0;
    Ref<ui::Text> SText;
    /// The panels' cash labels; each may be unset.
    Ref<ui::Text> CashTextSS, CashFP, Pause100txt, Fail100txt;
    /// The objects of the +100 buttons.
    Ref<Object> Pause100, Fail100;

    Ref<ui::Image> HealthBar;
    Ref<ui::Text> HealthText;
    Ref<ui::Button> fireBreathButton;
    /// Announces the tank wave.
    Ref<ui::Text> EnemyCountText;
    Ref<Object> NoVideo, CoinAnim;
    Ref<Object> ScoreBar, PauseButton, game_Canvas, Controls;
    Ref<Object> PausePanel, CompletePanel;
    /// The resume overlay and the ad box on it.
    Ref<Object> loading, P_native;
    Ref<ui::Text> loadingtext2;
    SoundClip winningSound;
    bool SoundMuted = false;

    // Counters.

    void IncrementVehiclesCount();
    void IncrementHeliCount();
    void IncrementTanksCount();
    void IncrementBuildingCount();
    void IncrementGasStationCount();
    void UpdateUI();
    bool allTargetsMet() const;
    void CashtxtUpdate();
    static void AddCurrentLevelScore(float score);

    // Pause.

    void DailoguePause();
    void Resume_btn();
    void ClearUI();
    void ShowUI();

    // The win and the ways out.

    void Success() { Complete(); }
    void Complete();
    bool won() const { return won_; }
    void Restart();
    void Btn_Main();
    void Btn_Next();

    // The panels' bonus buttons.

    void CashDoubleSP();
    void CashDoubleFP();
    void AfterRewardCashFP();
    void CashDoublePP();
    void CashDoubleFaill();
    void Watchvideo(int) {}
    void Watchvideo250() { logInfo("WatchVedio"); }
    void Watchvideo250F() { Watchvideo250(); }
    void WatchvideoPF(int) { Watchvideo250(); }

    void onWake() override;
    void onStart() override;

private:
    struct Counter {
        const Ref<ui::Text>& label;
        int count;
        int target;
    };

    std::array<Counter, 6> counters() const;
    void pop(const Ref<ui::Text>& label);
    Routine ScaleDelay();
    Routine countToResume();

    void leaveFor(const std::string& scene, int adIndex);
    void showBonus(int amount, const Ref<ui::Text>& label);
    Routine AfterRewardCash();
    Routine AfterRewardFP();
    Routine AfterRewardPPanel() { return payPanelBonus(Pause100, Pause100txt); }
    Routine AfterRewardFailPanel() { return payPanelBonus(Fail100, Fail100txt); }
    Routine payPanelBonus(Ref<Object> button, Ref<ui::Text> label);

    bool won_ = false;
    /// The resume count is running.
    bool resuming_ = false;
};

} // namespace brontar
