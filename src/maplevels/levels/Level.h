// What a level of the monster map asks and pays, in each of its three difficulties.
#pragma once

#include "platform/core/PerRun.h"

#include <array>
#include <string>
#include <vector>

namespace brontar::maplevels {

enum class LevelTasksTypes {
    None,
    Buildings,
    Cars,
    Helicopters,
    Boats,
    Trucks,
    Cranes,
    Oiltanks,
    Enemies,
    Radiation,
    GasStation
};
inline constexpr std::array kTaskTypeNames{"None",   "Buildings", "Cars",    "Helicopters", "Boats",     "Trucks",
                                           "Cranes", "Oiltanks",  "Enemies", "Radiation",   "GasStation"};
inline std::string nameOf(LevelTasksTypes type) { return kTaskTypeNames.at(std::size_t(type)); }

/// One value for each type of task.
template <class T>
struct ByTaskType {
    std::array<T, kTaskTypeNames.size()> slots{};

    T& operator[](LevelTasksTypes type) { return slots.at(std::size_t(type)); }
    const T& operator[](LevelTasksTypes type) const { return slots.at(std::size_t(type)); }
};
/// How many of each have been destroyed or collected.
using TaskStats = ByTaskType<int>;

enum class LevelModeEnums { normal, hard1, hard2 };
inline constexpr std::array kDifficulties{LevelModeEnums::normal, LevelModeEnums::hard1, LevelModeEnums::hard2};
/// Any other value is no difficulty: its tasks are not asked for and pay nothing.
constexpr bool isDifficulty(LevelModeEnums mode) {
    return mode == LevelModeEnums::normal || mode == LevelModeEnums::hard1 || mode == LevelModeEnums::hard2;
}

template <class T>
T& byDifficulty(LevelModeEnums mode, T& normal, T& hard1, T& hard2) {
    return mode == LevelModeEnums::hard1 ? hard1 : mode == LevelModeEnums::hard2 ? hard2 : normal;
}

enum class DayNightTimes { Day, Night };

struct LevelTasks {
    LevelTasksTypes type = LevelTasksTypes::None;
    int count = 0, countHM1 = 0, countHM2 = 0;
    int reward = 0, rewardHM1 = 0, rewardHM2 = 0;

    int countIn(LevelModeEnums mode) const { return byDifficulty(mode, count, countHM1, countHM2); }
    int rewardIn(LevelModeEnums mode) const { return byDifficulty(mode, reward, rewardHM1, rewardHM2); }
};

struct Level {
    /// The save file keeps this many task stars for each difficulty.
    static constexpr int kMostTasks = 5;

    /// Of its scene.
    std::string name;
    bool unlocked = false;
    int unlockCost = 0;
    int unlockStarsCost = 0;
    /// Its last start was in free play: no time limit, no tasks, no army.
    bool freeplay = false;
    int freeplayCost = 0;
    DayNightTimes dayTime = DayNightTimes::Day;
    std::vector<LevelTasks> tasks;
    int enemiesTaskReward = 0, enemiesTaskRewardHM1 = 0, enemiesTaskRewardHM2 = 0;
    int allTasksReward = 0, allTasksRewardHM1 = 0, allTasksRewardHM2 = 0;
    /// In seconds, before the timer upgrade.
    int levelTime = 0;
    /// The countdown is hidden, and the army is announced as soon as the tasks are done.
    bool simplifiedNoEnemiesTimer = false;

    int enemiesRewardIn(LevelModeEnums mode) const {
        return byDifficulty(mode, enemiesTaskReward, enemiesTaskRewardHM1, enemiesTaskRewardHM2);
    }
    int allTasksRewardIn(LevelModeEnums mode) const {
        return byDifficulty(mode, allTasksReward, allTasksRewardHM1, allTasksRewardHM2);
    }
};

/// The state of the run under way.
struct LevelDataClasss {
    static inline LevelModeEnums& levelMode = perRun<LevelModeEnums>(LevelModeEnums::normal);
    static inline int& enemiesCount = perRun<int>(0);
    static inline int& enemiesDestroyed = perRun<int>(0);
    static inline int& radCollected = perRun<int>(0);

    static bool armyIsBeaten() { return enemiesDestroyed >= enemiesCount; }
};

/// In which levels and difficulties a vehicle of the army takes part. In hard2 the difficulty rules none out.
struct ArmyFlags {
    bool activeDay = true, activeNight = true, activeNormal = true, activeHM1 = true;

    bool takesPart(DayNightTimes dayTime, LevelModeEnums mode) const {
        constexpr bool kAlways = true;
        return (dayTime == DayNightTimes::Night ? activeNight : activeDay) &&
               byDifficulty(mode, activeNormal, activeHM1, kAlways);
    }
};

} // namespace brontar::maplevels
