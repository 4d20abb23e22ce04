/*
 * Drives a level from its countdown through the army's arrival to the win. Once a second `tick`
 * works out the time left, may announce the army, and redraws the text; the redraw also checks for
 * the win when it shows enemies instead of time. The army is announced once, when time runs out
 * or, on a simplified level, when the tasks are done. Free play starts no ticks.
 */
#include "maplevels/ui/UITimerControllers.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace brontar::maplevels {

constexpr float kHurrySeconds = 21;

void UITimerControllers::onStart() {
    // A level that was left during its win delay has left this set.
    Quaddle::GamesManager::gm->pauseMode = false;
    canvasGroup = object().parent()->get<ui::CanvasGroup>();
    if (!canvasGroup) logWarning("Game Timer don't have CanvasGroup ref");
    if (!uiIngameWin && !uiIngameLose) return logInfo("Game Timer don't have ref to GUIIngameEnding");

    LevelManagers& levels = *LevelManagers::Instance();
    isSimplifiedNoTimer = playedLevel().simplifiedNoEnemiesTimer;
    LevelTime = timerTime = levels.countdownSeconds();
    levels.CalculateEnemies();
    levels.ResetRadCollected();
    timerText = object().get<ui::Text>();
    timerText->text.clear();
    timerAnim = object().getInParents<Animator>();
    m_StartTime = clock().exactTime();
    setVisible(!isSimplifiedNoTimer && !playedLevel().freeplay);
    // Free play has no time to show and no army to count.
    if (!playedLevel().freeplay) run(tick());
}

Routine UITimerControllers::tick() {
    for (;;) {
        DoUpdateTimer();
        co_await waitSeconds(1);
    }
}

void UITimerControllers::DoUpdateTimer() {
    const auto armyMayBeAnnounced = [this] { return !endTimeShown && !uiIngameWin->IsActive(); };
    if (isSimplifiedNoTimer && LevelManagers::Instance()->IsLevelTaskssDone() && armyMayBeAnnounced()) {
        timerTime = 0;
        announceArmy();
    } else {
        // Measured from the start and not counted down, so late ticks add up to no error. The
        // subtraction is done in double before it is narrowed.
        timerTime = LevelTime - float(clock().exactTime() - m_StartTime);
        UpdateTimerText(timerTime);
        // Runs again on each tick of the last 21 seconds, until `announceArmy` undoes the colour,
        // the blinking and the sound.
        if (timerTime <= kHurrySeconds && !endTimeShown) hurry();
        if (timerTime <= 0 && armyMayBeAnnounced()) {
            logInfo("target achieveeeeeeeeeeee");
            announceArmy();
        }
    }
    UpdateTimerText(timerTime);
}

void UITimerControllers::hurry() {
    timerText->color = hurryColor;
    timerAnim->play("Timer_Blink");
    playSound("ClockTick");
}

void UITimerControllers::announceArmy() {
    UIIngamesControllers::instance->windowInfo->ShowInfo("WARNING! ARMY ARRIVES!");
    uiLevelTasks->ShowEnemiesTask();
    timerText->color = kWhite;
    timerAnim->play("Timer_Idle");
    SoundsManager::Instance()->Stop("ClockTick");
    endTimeShown = true;
}

void UITimerControllers::UpdateTimerText(float time) {
    // 125.7 seconds show as "02:05". Once the tasks are done the enemy count replaces the clock,
    // even with time left.
    if (time > 0 && !LevelManagers::Instance()->IsLevelTaskssDone()) {
        timerText->text = fmt::format("{:02}:{:02}", int(time) / 60, int(time) % 60);
        return;
    }
    // Brings back a clock that a simplified level hid at its start.
    setVisible(true);
    timerText->text = toText(LevelDataClasss::enemiesDestroyed) + " / " + toText(LevelDataClasss::enemiesCount);
    checkForWin();
}

void UITimerControllers::checkForWin() {
    if (!LevelDataClasss::armyIsBeaten() || uiIngameWin->IsActive()) return;
    // Each check uses up one step, and a tick normally redraws twice. With a delay of 4, two ticks
    // pass in pause mode, and the first check of the third finds 0, ends the pause and opens the
    // result.
    const bool waiting = winDelay-- > 0;
    Quaddle::GamesManager::gm->pauseMode = waiting;
    if (waiting) return;
    saved().Save();
    uiIngameWin->OnInit();
}

void UITimerControllers::setVisible(bool visible) {
    if (!canvasGroup) return;
    canvasGroup->alpha = visible ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksTouches = visible;
}

} // namespace brontar::maplevels
