// The runner's levels, as assets/runner-levels.json has them. A course is a list of stretches, `gap` apart, whose
// numbers are slider positions in per cent: "hurdle 35" and "channel 55" need at least that, "passage 25" at most that,
// "gate 30 60" lies between the two, and "buildings" are there to be smashed.
#pragma once

#include <filesystem>
#include <vector>

namespace brontar::runner {

enum class Setting { Meadow, Beach, Desert, Snow, Dusk, Night };

struct Stretch {
    enum class Kind { Hurdle, Channel, Passage, Gate, Buildings };
    Kind kind;
    /// Along the path.
    float distance;
    float leastSetting = 0, mostSetting = 1;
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
