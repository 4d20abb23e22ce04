// The monster map's levels as "map-levels.json" lists them: each one's rules, and the place it is set in.
#pragma once

#include "maplevels/levels/Level.h"

#include <filesystem>

namespace brontar::maplevels {

enum class Setting { Town, Downtown, Harbour, Refinery };

struct LevelPlan {
    Level rules;
    std::string title;
    Setting setting = Setting::Town;
    /// Along each side of the square of streets.
    int blocks = 5;
    /// The number of the army's vehicles, by difficulty.
    std::array<int, 3> army{};
};
using LevelTable = std::vector<LevelPlan>;

/// A table that is missing or unsound is a logged error, and gives no levels.
LevelTable readLevelTable(const std::filesystem::path& assets);

} // namespace brontar::maplevels
