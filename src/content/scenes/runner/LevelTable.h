// The runner's levels, as assets/runner-levels.json has them. A course is a list of stops, `gap` apart along the path:
// "houses 3", "blocks 2" or "towers 1" is a row of that many buildings across the road, of one, two or three blows
// each, and "gas left", "gas middle" or "gas right" a gas station on that side of the road.
#pragma once

#include <filesystem>
#include <vector>

namespace brontar::runner {

enum class Setting { Meadow, Beach, Desert, Snow, Dusk, Night };

struct Stretch {
    enum class Kind { Houses, Blocks, Towers, Gas };
    Kind kind;
    /// Along the path.
    float distance;
    /// How many buildings stand in the row; for a gas station, -1, 0 or 1 for its side of the road.
    int count = 0;
};

struct LevelPlan {
    int number;
    Setting setting;
    /// How far past the start line the rival begins.
    float rivalLead;
    /// From the start line to the finish.
    float length;
    std::vector<Stretch> course;
};

/// `number` counts from 1. Throws if the table has no such level or is malformed.
LevelPlan readLevel(const std::filesystem::path& assets, int number);

} // namespace brontar::runner
