/*
 * Turns the JSON list of levels into plans, in the order of the file. Each entry's rules are read
 * first, with their tasks, then the title, setting, street blocks and army are set beside them. A
 * missing field, an unknown name or a wrong type throws, and the one handler at the end catches
 * it, so a single bad entry costs the whole table.
 */
#include "content/scenes/map/LevelTable.h"

#include "platform/core/Log.h"
#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

namespace brontar::maplevels {
namespace {

using Json = nlohmann::ordered_json;

// A block count outside this range is moved to the nearer end, not refused: 3 gives 5 and 20 gives
// 12.
constexpr int kFewestBlocks = 5, kMostBlocks = 12;

// The name's position in the list becomes the enum's value, so a list must keep the order of its
// enum. "harbour" stands at index 2 of the settings and so gives Setting::Harbour.
template <class Enum, std::size_t Count>
Enum named(const std::string& name, const std::array<const char*, Count>& names) {
    const auto match = std::find(names.begin(), names.end(), name);
    if (match == names.end()) throw std::invalid_argument("unknown name " + name);
    return Enum(match - names.begin());
}

void readByDifficulty(const Json& three, int& normal, int& hard1, int& hard2) {
    normal = three.at(0);
    hard1 = three.at(1);
    hard2 = three.at(2);
}

Level readRules(const Json& entry) {
    Level level{.name = entry.at("name"),
                .unlocked = entry.at("unlocked"),
                .unlockCost = entry.at("unlockCost"),
                .unlockStarsCost = entry.at("unlockStarsCost"),
                .freeplayCost = entry.at("freeplayCost"),
                .dayTime = named<DayNightTimes>(entry.at("dayTime"), std::array{"Day", "Night"}),
                .levelTime = entry.at("levelTime"),
                .simplifiedNoEnemiesTimer = entry.at("simplifiedNoEnemiesTimer")};
    readByDifficulty(entry.at("enemiesTaskReward"), level.enemiesTaskReward, level.enemiesTaskRewardHM1,
                     level.enemiesTaskRewardHM2);
    readByDifficulty(entry.at("allTasksReward"), level.allTasksReward, level.allTasksRewardHM1,
                     level.allTasksRewardHM2);
    for (const Json& line : entry.at("tasks")) {
        LevelTasks& task = level.tasks.emplace_back();
        task.type = named<LevelTasksTypes>(line.at("type"), kTaskTypeNames);
        readByDifficulty(line.at("count"), task.count, task.countHM1, task.countHM2);
        readByDifficulty(line.at("reward"), task.reward, task.rewardHM1, task.rewardHM2);
    }
    // A level with exactly the limit passes; one task more throws and the table comes back empty.
    if (level.tasks.size() > Level::kMostTasks) throw std::invalid_argument(level.name + " has too many tasks");
    return level;
}

} // namespace

LevelTable readLevelTable(const std::filesystem::path& assets) {
    try {
        LevelTable table;
        for (const Json& entry : readJsonFile(assets / "map-levels.json"))
            table.push_back({readRules(entry), entry.at("title"),
                             named<Setting>(entry.at("setting"), std::array{"town", "downtown", "harbour", "refinery"}),
                             std::clamp(entry.at("blocks").get<int>(), kFewestBlocks, kMostBlocks), entry.at("army")});
        return table;
    } catch (const std::exception& failure) {
        logError(std::string("The monster map's level table is unusable: ") + failure.what());
        return {};
    }
}

} // namespace brontar::maplevels
