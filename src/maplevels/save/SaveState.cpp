/*
 * Turns the saved state into JSON and back, and answers questions about its stars and coins.
 * `written` and `overwrite` pick their branch by type at compile time and recurse through records
 * and lists down to plain values, both guided by `forEachField`. Reading is lenient: a key that is
 * missing, or a value of the wrong type, leaves its field as it was. The star methods therefore
 * accept lists of any length.
 */
#include "maplevels/save/SaveState.h"

#include <nlohmann/json.hpp>

namespace brontar::maplevels {
namespace {

using Json = nlohmann::ordered_json;
/// An ordered object copies its members as it grows, by recursion, so a deeply nested file would overflow the stack.
using ReadJson = nlohmann::json;

/// Every number in the file is a count or an index. The limit leaves room to add to any of them.
constexpr double kLargestNumber = 1e9;

// Each record lists its keys once, in the file's order, for both reading and writing.

void forEachField(PersistentLevelDatas& level, auto visit) {
    // The keys are the file's format. After a rename, the value under the old key is no longer
    // read and the field keeps what it had. A new field needs just one line here to be both saved
    // and loaded.
    visit("unlocked", level.unlocked);
    visit("freeplay", level.freeplay);
    visit("starsEarned", level.starsEarned);
    visit("starsEarnedHM1", level.starsEarnedHM1);
    visit("starsEarnedHM2", level.starsEarnedHM2);
    visit("enemyStarEarned", level.enemyStarEarned);
    visit("enemyStarEarnedHM1", level.enemyStarEarnedHM1);
    visit("enemyStarEarnedHM2", level.enemyStarEarnedHM2);
}

void forEachField(PersistentBrontarsStats& stats, auto visit) {
    visit("magnetLevel", stats.magnetLevel);
    visit("speedLevel", stats.speedLevel);
    visit("firebreathLevel", stats.firebreathLevel);
    visit("rageLevel", stats.rageLevel);
    visit("hpLevel", stats.hpLevel);
    visit("timerLevel", stats.timerLevel);
    visit("hpRefillLevel", stats.hpRefillLevel);
}

void forEachField(DailyRewardsStruct& daily, auto visit) {
    visit("lastRewardClaimedTime", daily.lastRewardClaimedTime);
    visit("rewardsInRow", daily.rewardsInRow);
    visit("daysRewarded", daily.daysRewarded);
}

void forEachField(PersistentMonstersData& monster, auto visit) { visit("unlocked", monster.unlocked); }

void forEachField(SaveState& state, auto visit) {
    visit("coinCount", state.coinCount);
    visit("rageCount", state.rageCount);
    visit("firebreathCount", state.firebreathCount);
    visit("timesLaunched", state.timesLaunched);
    visit("soundMuted", state.soundMuted);
    visit("levelData", state.levelData);
    visit("brontarStats", state.brontarStats);
    visit("dailyReward", state.dailyReward);
    visit("persistentMonstersData", state.persistentMonstersData);
    visit("version_2_0_0", state.version_2_0_0);
    visit("selectedMonster", state.selectedMonster);
}

// Takes a copy because `forEachField` wants a record it may change. A new record type needs its
// own `forEachField` above this point.
template <class T>
Json written(T value) {
    // Strings must be caught here: a `std::string` is also a range and would otherwise become a
    // list of character codes.
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const typename T::value_type& item : std::as_const(value)) list.push_back(written(item));
        return list;
    } else {
        Json record = Json::object();
        forEachField(value, [&](const char* key, const auto& field) { record[key] = written(field); });
        return record;
    }
}

template <class T>
void overwrite(T& value, const ReadJson& json) {
    if constexpr (std::same_as<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::same_as<T, int>) {
        // Clamps before converting, since turning a double that does not fit into an int is
        // undefined. -5 becomes 0, 2.9 becomes 2 and 1e300 becomes a billion.
        if (json.is_number()) value = int(std::clamp(json.get<double>(), 0.0, kLargestNumber));
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
    } else if constexpr (std::ranges::range<T>) {
        if (!json.is_array()) return;
        // The list in the file replaces the old one; nothing is merged.
        value.clear();
        for (const ReadJson& entry : json) {
            // An entry of the wrong type still adds a default item, so that the later ones keep
            // their positions: for a list of flags, [true, 5, true] reads as true, false, true.
            typename T::value_type item{};
            overwrite(item, entry);
            value.push_back(item);
        }
    } else {
        forEachField(value, [&](const char* key, auto& field) {
            // The check must come first, because `[]` on a constant object requires the key to
            // exist. It is also false for anything but an object, so a record of the wrong type
            // changes nothing.
            if (json.contains(key)) overwrite(field, json[key]);
        });
    }
}

} // namespace

bool PersistentLevelDatas::hasTaskStar(LevelModeEnums mode, std::size_t task) const {
    const Stars& stars = byDifficulty(mode, starsEarned, starsEarnedHM1, starsEarnedHM2);
    // A task beyond the end of the list counts as not earned.
    return task < stars.size() && stars[task];
}

bool PersistentLevelDatas::hasEnemyStar(LevelModeEnums mode) const {
    return byDifficulty(mode, enemyStarEarned, enemyStarEarnedHM1, enemyStarEarnedHM2);
}

void PersistentLevelDatas::earnTaskStar(LevelModeEnums mode, std::size_t task) {
    Stars& stars = byDifficulty(mode, starsEarned, starsEarnedHM1, starsEarnedHM2);
    // Grows a short list to at least the full number of tasks, with the new places unearned, so
    // the write below stays in range.
    if (task >= stars.size()) stars.resize(std::max<std::size_t>(task + 1, Level::kMostTasks));
    stars[task] = true;
}

void PersistentLevelDatas::earnEnemyStar(LevelModeEnums mode) {
    byDifficulty(mode, enemyStarEarned, enemyStarEarnedHM1, enemyStarEarnedHM2) = true;
}

int PersistentLevelDatas::starsIn(LevelModeEnums mode, std::size_t tasks) const {
    // The enemy star counts as one, on top of the stars for tasks.
    int stars = hasEnemyStar(mode);
    for (std::size_t task = 0; task < tasks; ++task) stars += hasTaskStar(mode, task);
    return stars;
}

bool PersistentLevelDatas::isOpen(LevelModeEnums mode) const {
    // Each harder mode needs four of five stars in the mode just below it: the enemy star and
    // those of the first four tasks. Three task stars and the enemy star are enough. Taking one
    // from the mode relies on the enum running in order of difficulty.
    constexpr int kStarsToOpen = 4, kTasksThatCount = 4;
    return mode == LevelModeEnums::normal || starsIn(LevelModeEnums(int(mode) - 1), kTasksThatCount) >= kStarsToOpen;
}

int SaveState::GetStarsCount() const {
    int stars = 0;
    for (const PersistentLevelDatas& entry : levelData)
        for (const LevelModeEnums mode : kDifficulties) stars += entry.starsIn(mode, Level::kMostTasks);
    return stars;
}

bool SaveState::spend(int price) {
    // A price equal to the balance is accepted and leaves 0. A refusal takes nothing, and writing
    // the new balance to the file is left to the caller.
    if (coinCount < price) return false;
    coinCount -= price;
    return true;
}

// The type is deduced as `SaveState`, so only that part of a derived object is copied and written.
std::string toJson(const SaveState& state) { return written(state).dump(); }

bool overwriteFromJson(SaveState& state, std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // A result of false therefore means that `state` is untouched.
    const ReadJson json = ReadJson::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    overwrite(state, json);
    return true;
}

} // namespace brontar::maplevels
