/*
 * Keeps a city level's targets, counters, cash display and pause. onStart takes the level's
 * targets from the per-level lists; each increment then changes a count and passes through pop,
 * which animates the label and redraws all counters. The table from counters() ties label, count
 * and target together for the display, the animation and the test for a win. The cash display
 * rebooks itself, and resuming runs as a routine in real time.
 */
#include "smash/citysmash/GamePlay_Handler.h"

#include "ADstuff/Ads.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/ProgressCount.h"
#include "platform/animation/Tweens.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/TimeHandler.h"

namespace brontar {
namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kPoppedRealSeconds = 0.3f;
constexpr float kResumeTailRealSeconds = 2;

} // namespace

void GamePlay_Handler::onWake() {
    instance = this;
    AudioClipManager::obeyMuteFlag(AudioClipManager::Side::City, *this, SoundMuted);
}

void GamePlay_Handler::onStart() {
    clock().setTimeScale(kTimeScale);
    Level->object().setActive(true);
    Level->text = "Level No: " + toText(Globalscript::currentlevel);

    // Levels count from 1 and the lists from 0, so level 3 reads entry 2. A list too short for the
    // level makes at() throw.
    const auto index = std::size_t(Globalscript::currentlevel - 1);
    VehicleScore = vehiclesCount.at(index);
    HeliScore = HeliCount.at(index);
    TankScore = tankcount.at(index);
    BuildingScore = buildingCount.at(index);
    RadiationScore = radiationCount.at(index);
    GasStationScore = GasStationCount.at(index);
    UpdateUI();
    CashtxtUpdate();
    ads::sendAndLogEvent(world(), "QRN4_Vombra_GP");
}

// Counts and targets are copied, so a table shows the moment it was made and has to be built anew
// after a change.
std::array<GamePlay_Handler::Counter, 6> GamePlay_Handler::counters() const {
    return {{{vehiclesCountText, currentVehiclesCount, VehicleScore},
             {HeliCountText, currentHeliCount, HeliScore},
             {TanksCountText, currentTankCount, TankScore},
             {buildingCountText, currentBuildingCount, BuildingScore},
             {RadiationCount, currentRadiationCount, RadiationScore},
             {GasStationText, currentGasStationCount, GasStationScore}}};
}

bool GamePlay_Handler::allTargetsMet() const {
    // A target of 0 is met from the start. A counter without a label is still part of this test.
    return std::ranges::all_of(counters(), [](const Counter& counter) { return counter.count >= counter.target; });
}

void GamePlay_Handler::UpdateUI() {
    for (const auto& [label, count, target] : counters()) {
        if (!label) continue;
        label->text = toText(count) + " / " + toText(target);
        if (count < target) continue;
        label->color = kGreen;
        // A label that is set must have a first child.
        label->object().child(0).setActive(true);
    }
}

void GamePlay_Handler::IncrementVehiclesCount() {
    ++currentVehiclesCount;
    pop(vehiclesCountText);
}

void GamePlay_Handler::IncrementHeliCount() {
    ++currentHeliCount;
    pop(HeliCountText);
}

void GamePlay_Handler::IncrementTanksCount() {
    ++currentTankCount;
    pop(TanksCountText);
}

void GamePlay_Handler::IncrementBuildingCount() {
    ++currentBuildingCount;
    // Climbs in steps of RadScore and may pass the target: for a target of 10 and steps of 3 it
    // goes 3, 6, 9, 12 and then stays. Without its label, radiation is not counted.
    if (RadiationCount && currentRadiationCount < RadiationScore) currentRadiationCount += RadScore;
    pop(buildingCountText);
    pop(RadiationCount);
}

void GamePlay_Handler::IncrementGasStationCount() {
    logInfo("GasStation_Increment" + toText(currentGasStationCount));
    // Without its label this counter stands still.
    if (GasStationText) currentGasStationCount += GasScore;
    pop(GasStationText);
}

void GamePlay_Handler::pop(const Ref<ui::Text>& label) {
    if (label) {
        use<Tweens>().scale(label->object(), startscale, kPopSeconds);
        run<&GamePlay_Handler::ScaleDelay>();
    }
    // Outside the test, so the display is also refreshed when the counter that changed has no
    // label.
    UpdateUI();
}

Routine GamePlay_Handler::ScaleDelay() {
    co_await waitRealSeconds(kPoppedRealSeconds);
    // Brings every label back to rest, not just the one that popped, so of two pops close together
    // the earlier one's wait can shrink both.
    for (const Counter& counter : counters())
        if (counter.label) use<Tweens>().scale(counter.label->object(), endscale, kPopSeconds);
}

void GamePlay_Handler::CashtxtUpdate() {
    // Overwrites the shown cash with the booked cash on every refresh. A bonus that is only shown
    // would vanish here, which is why the bonus routines cancel pending calls first.
    currentscore = std::floor(Globalscript::currentscore);
    SText->text = toText(int(currentscore));
    for (const Ref<ui::Text>& label : {CashTextSS, CashFP, Pause100txt, Fail100txt})
        if (label) label->text = SText->text;
    // Books only the next refresh, so the display goes on until that call is cancelled.
    callAfter<&GamePlay_Handler::CashtxtUpdate>(kCashRefreshSeconds);
}

// Touches only the run's cash, so it needs no instance. The labels follow at the next refresh.
void GamePlay_Handler::AddCurrentLevelScore(float score) { Globalscript::currentscore += score; }

void GamePlay_Handler::DailoguePause() {
    clock().setTimeScale(0);
    PausePanel->setActive(true);
    AudioClipManager::playIfPresent("Click");
    TimeHandler::isGamePaused = false;
}

void GamePlay_Handler::Resume_btn() {
    // Time runs again at once, before the count on the overlay has finished.
    clock().setTimeScale(kTimeScale);
    AudioClipManager::playIfPresent("Click");
    // The panel stays up through the count, and a second count would ask for a second break.
    if (std::exchange(resuming_, true)) return;
    run(countToResume());
}

Routine GamePlay_Handler::countToResume() {
    logInfo("Loading");
    loading->setActive(true);
    // Counts in real seconds, so a change of the time scale, as when the level is won meanwhile,
    // does not hold it up.
    const ProgressCount count({}, loadingtext2, waitRealSeconds);
    co_await count.run(0, 39, 0.1f);
    P_native->setActive(true);
    co_await count.run(40, 55, 0.13f);
    // The ad box is taken down before the break is asked for.
    P_native->setActive(false);
    ads::askForBreak();
    co_await count.run(56, 99, 0.05f);
    co_await waitRealSeconds(kResumeTailRealSeconds);
    loading->setActive(false);
    PausePanel->setActive(false);
    // Cleared only after the panel is down, so until then another press of resume starts no second
    // count.
    resuming_ = false;
    // The game runs behind the overlay, so the level may have ended meanwhile.
    if (!won_ && !TimeHandler::isTimeOver) ShowUI();
}

void GamePlay_Handler::ClearUI() {
    // These pieces must all be set, unlike the counter labels.
    for (const Ref<Object>& piece : {ScoreBar, PauseButton, game_Canvas}) piece->setActive(false);
}

void GamePlay_Handler::ShowUI() {
    for (const Ref<Object>& piece : {Controls, ScoreBar, PauseButton, game_Canvas}) piece->setActive(true);
}

} // namespace brontar
