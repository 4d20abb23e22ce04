// All that the monster map keeps from run to run, and its form in the save file.
#pragma once

#include "maplevels/levels/Level.h"

#include <string_view>

namespace brontar::maplevels {

struct PersistentLevelDatas {
    /// By task. One that was read from the file has the file's length, whatever that is.
    using Stars = std::vector<bool>;

    bool unlocked = false;
    /// Free play has been bought.
    bool freeplay = false;
    Stars starsEarned = Stars(Level::kMostTasks), starsEarnedHM1 = starsEarned, starsEarnedHM2 = starsEarned;
    bool enemyStarEarned = false, enemyStarEarnedHM1 = false, enemyStarEarnedHM2 = false;

    bool hasTaskStar(LevelModeEnums mode, std::size_t task) const;
    bool hasEnemyStar(LevelModeEnums mode) const;
    void earnTaskStar(LevelModeEnums mode, std::size_t task);
    void earnEnemyStar(LevelModeEnums mode);
    /// The enemy star and those of the first `tasks` tasks.
    int starsIn(LevelModeEnums mode, std::size_t tasks) const;
    /// Each harder difficulty opens with four stars in the one before.
    bool isOpen(LevelModeEnums mode) const;
};

/// Each is an index into a table of the upgrades manager.
struct PersistentBrontarsStats {
    int magnetLevel = 0, speedLevel = 0, firebreathLevel = 0, rageLevel = 0, hpLevel = 0, timerLevel = 0,
        hpRefillLevel = 0;
};

struct DailyRewardsStruct {
    /// In the round-trip form; empty before the first claim.
    std::string lastRewardClaimedTime;
    int rewardsInRow = 0;
    int daysRewarded = 0;
};

struct PersistentMonstersData {
    bool unlocked = false;
};

struct SaveState {
    /// The mode's money, which the screens call radiation.
    int coinCount = 0;
    int rageCount = 1, firebreathCount = 3;
    int timesLaunched = 0;
    bool soundMuted = false;
    std::vector<PersistentLevelDatas> levelData;
    PersistentBrontarsStats brontarStats;
    DailyRewardsStruct dailyReward;
    std::vector<PersistentMonstersData> persistentMonstersData;
    bool version_2_0_0 = false;
    int selectedMonster = 1;

    PersistentLevelDatas& level(int index) { return levelData.at(std::size_t(index)); }
    int GetStarsCount() const;
    /// Takes the coins if there are enough.
    bool spend(int price);
};

/// One line of compact JSON.
std::string toJson(const SaveState& state);
/// Overwrites what the text has a value of the right type for. False, with nothing changed, if it is no JSON object.
bool overwriteFromJson(SaveState& state, std::string_view text);

} // namespace brontar::maplevels
