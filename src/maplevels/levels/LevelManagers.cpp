/*
 * Moves the player between the levels and the map, and keeps the counts of the level being played.
 * Loading by index sets the current level and resets the counts before the scene changes, while
 * loading by name goes through the loading scene. During play, OnCrashed feeds the counts that are
 * compared with the goals of the current difficulty.
 */
#include "maplevels/levels/LevelManagers.h"

#include "maplevels/UpgradesManagers.h"
#include "maplevels/levels/LevelLoaders.h"
#include "maplevels/monster/EnemiesSpawnPoints.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UITimerControllers.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "platform/scene/Scenes.h"

#include <limits>

namespace brontar::maplevels {
namespace {

/// False if it was unlocked already.
bool unlockInSaveFile(int levelIndex) {
    // Sets and tests the flag in one step, so the file is written only when something changed.
    if (std::exchange(saved().level(levelIndex).unlocked, true)) return false;
    saved().Save();
    return true;
}

} // namespace

bool LevelManagers::LoadLevel(int levelIndex) {
    // Checked before anything is changed, so a refused index leaves currentLevel as it was.
    if (levelIndex < 0 || levelIndex >= std::ssize(levels)) {
        logWarning("Level not found: " + toText(levelIndex));
        return false;
    }
    currentLevel = levelIndex;
    logError("Free M =" + toText(UIWindowPlays::FreeM));
    // Must be set before play starts, since countdownSeconds reads the level's own flag and not
    // FreeM.
    GetCurrentLevel().freeplay = UIWindowPlays::FreeM;
    logError("freeplay =" + toText(GetCurrentLevel().freeplay));
    PlayLevel();
    return true;
}

void LevelManagers::LoadLevel(const std::string& levelName) {
    LevelLoaders::levelToLoad = levelName;
    scenes().load(kLoadingSceneName);
}

void LevelManagers::PlayLevel() {
    ResetStats();
    LevelLoaders::levelToLoad = GetCurrentLevel().name;
    scenes().loadAsync(GetCurrentLevel().name);
}

void LevelManagers::LoadNextLevel() {
    // On success currentLevel has already moved on, so the unlocking below concerns the new level:
    // from level 2, it is level 3.
    if (!LoadLevel(currentLevel + 1)) {
        LoadMenu();
        logWarning("No more levels, last one is " + toText(currentLevel));
    } else if (unlockInSaveFile(currentLevel)) {
        GetCurrentLevel().unlocked = true;
    }
}

void LevelManagers::UnlockNextLevel() {
    if (currentLevel + 1 < std::ssize(levels)) unlockInSaveFile(currentLevel + 1);
}

void LevelManagers::LoadMenu() { scenes().load(kMapSceneName); }

void LevelManagers::OnCrashed(LevelTasksTypes type) {
    // Counted ahead of the timer check, so the army still shrinks after time has run out, while
    // the task counts stand still.
    if (type == LevelTasksTypes::Enemies) ++LevelDataClasss::enemiesDestroyed;
    if (UITimerControllers::instance && UITimerControllers::instance->timerTime <= 0) return;
    ++stats[type];
    onLevelStatsChanged.raise(stats, type);
}

bool LevelManagers::IsLevelTaskssDone() {
    const LevelModeEnums mode = LevelDataClasss::levelMode;
    // An empty task list counts as done, because all_of is true for an empty range.
    return std::ranges::all_of(GetCurrentLevel().tasks, [&](const LevelTasks& task) {
        return task.type == LevelTasksTypes::None || !isDifficulty(mode) || stats[task.type] >= task.countIn(mode);
    });
}

void LevelManagers::CalculateEnemies() {
    int count = 0;
    if (const Ref<Object> points = world().findByName("EnemySpawnPoints"))
        for (const auto& point : points->allInChildren<EnemiesSpawnPoints>())
            count += point->takesPart(GetCurrentLevel().dayTime, LevelDataClasss::levelMode);
    // With 12 points taking part and 2 to subtract, 10 enemies must be destroyed. At zero or
    // below, armyIsBeaten is true from the start.
    LevelDataClasss::enemiesCount = count - enemiesSubtract;
    LevelDataClasss::enemiesDestroyed = 0;
}

float LevelManagers::countdownSeconds() {
    // Infinity stays infinite whatever finite time is taken off it, so this countdown cannot run
    // out.
    if (GetCurrentLevel().freeplay) return std::numeric_limits<float>::infinity();
    return UpgradesManagers::instance->TimerValue() + float(GetCurrentLevel().levelTime);
}

bool LevelManagers::isWaived(std::size_t taskIndex) {
    // The task list is read only when index 0 of the first level is asked about, and it must then
    // hold a task, or `at` throws.
    return currentLevel == 0 && taskIndex == 0 && LevelDataClasss::levelMode == LevelModeEnums::normal &&
           GetCurrentLevel().tasks.at(0).type == LevelTasksTypes::Radiation;
}

} // namespace brontar::maplevels
