/*
 * Runs two separate outcomes from one frame loop: the countdown reaching zero releases the waiting
 * tanks and play goes on, while a drained health bar loses the level. Pausing holds the first but
 * not the second. After a loss only the time text is still refreshed.
 */
#include "smash/citysmash/TimeHandler.h"

#include "frame/Globalscript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/SpawnAfter.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kLostAtFill = 0.01f;
constexpr float kDeathRealSeconds = 0.5f;
constexpr float kFrozenRealSeconds = 1.5f;

// 125.7 gives "2:05": the fraction is cut off, and a time below zero shows as "0:00".
std::string minutesAndSeconds(float time) {
    const int seconds = std::max(int(time), 0);
    return toText(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + toText(seconds % 60);
}

} // namespace

void TimeHandler::onWake() {
    current_Level = Globalscript::currentlevel - 1;
    timeToCompleteLevel = float(timeToCompleteLevels.at(std::size_t(current_Level)));
    time_panel->setActive(true);
}

void TimeHandler::onStart() {
    isTimeOver = isGamePaused = false;
    for (const Ref<Object>& spawner : world().allWithTag(tags::kTankSpawner))
        spawnAfterScripts.push_back(spawner->get<SpawnAfter>());
}

void TimeHandler::onFrame() {
    timeTM->text = minutesAndSeconds(timeToCompleteLevel);
    if (isTimeOver) return;
    if (!isGamePaused) {
        if (timeToCompleteLevel >= 0) timeToCompleteLevel -= clock().delta();
        // The time stays at or below zero from here on, so the exchanged flag is what limits the
        // wave to one.
        if (timeToCompleteLevel <= 0 && !std::exchange(waveCame_, true)) EnemySpawn();
    }
    const GamePlay_Handler& level = *GamePlay_Handler::instance;
    // A level that is already won can no longer be lost.
    if (level.HealthBar->fill() <= kLostAtFill && !level.won()) {
        // Set before the routine starts, so that the early return above prevents a second failure.
        isTimeOver = true;
        run(showFailure());
    }
}

// The waits have to be in real seconds, because scaled time stands still once the scale is 0.
Routine TimeHandler::showFailure() {
    DeathEffect->setActive(true);
    co_await waitRealSeconds(kDeathRealSeconds);
    clock().setTimeScale(0);
    co_await waitRealSeconds(kFrozenRealSeconds);
    levelFailedPanel->setActive(true);
    for (const Ref<Object>& hidden : {game_controler, canvas_Panel, time_panel}) hidden->setActive(false);
}

void TimeHandler::Pasue() {
    isGamePaused = true;
    clock().setTimeScale(0);
}

void TimeHandler::EnemySpawn() {
    // The `spawned` check lets the list and the scene search both lead to the same spawner without
    // a second tank.
    const auto release = [](const Ref<SpawnAfter>& spawner) {
        if (spawner && !spawner->spawned) spawner->SpawnEnemy();
    };
    std::ranges::for_each(spawnAfterScripts, release);
    release(world().first<SpawnAfter>());
}

} // namespace brontar
