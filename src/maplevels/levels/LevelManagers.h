// Holds the list of levels, loads them, and counts what the monster destroys in the one being played.
#pragma once

#include "maplevels/SoleManager.h"
#include "maplevels/levels/Level.h"
#include "platform/scene/Event.h"

namespace brontar::maplevels {

inline constexpr const char* kMapSceneName = "MenuMap";
inline constexpr const char* kLoadingSceneName = "LoadingScene";

class LevelManagers : public Component, public SoleManager<LevelManagers> {
public:
    /// The counts, and the type that has just risen.
    using OnLevelStatsChanged = Event<const TaskStats&, LevelTasksTypes>;
    static inline OnLevelStatsChanged onLevelStatsChanged;

    /// What a new save file starts with.
    int initialRageCount = 1, initialFirebreathCount = 3, initialCoinCount = 0;
    /// The chances that a wrecked enemy leaves a charge.
    float rageBonusSpawnProbability = 0.01f, firebreathBonusSpawnProbability = 0.005f;
    /// This many of the army may be left standing.
    int enemiesSubtract = 0;
    std::vector<Level> levels;
    int currentLevel = 0;
    TaskStats stats;

    Level& GetCurrentLevel() { return levels.at(std::size_t(currentLevel)); }
    /// Takes the play window's choice of free play. False, with a warning, for a level that does not exist.
    bool LoadLevel(int levelIndex);
    /// By way of the loading scene.
    void LoadLevel(const std::string& levelName);
    void PlayLevel();
    void ReloadLevel() { LoadLevel(currentLevel); }
    /// Unlocks it too. After the last level it returns to the map.
    void LoadNextLevel();
    void UnlockNextLevel();
    void LoadMenu();

    /// Counts towards the tasks only while the countdown runs.
    void OnCrashed(LevelTasksTypes type);
    bool IsLevelTaskssDone();
    void CalculateEnemies();
    void ResetRadCollected() { LevelDataClasss::radCollected = 0; }
    void ResetStats() { stats = {}; }

    /// The seconds on the current level's countdown; infinite in free play.
    float countdownSeconds();
    /// The first level on normal waives an opening radiation task, which a new player knows nothing of yet.
    bool isWaived(std::size_t taskIndex);

    void onWake() override { becomeInstance(*this); }
};

/// The record of the level being played.
inline Level& playedLevel() { return LevelManagers::Instance()->GetCurrentLevel(); }
inline const Level& levelAt(int index) { return LevelManagers::Instance()->levels.at(std::size_t(index)); }

} // namespace brontar::maplevels
