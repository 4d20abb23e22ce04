// The targets and times of the city levels, read from the assets.
#pragma once

#include <filesystem>
#include <vector>

namespace brontar {

/// One entry for each level in every list.
struct LevelTable {
    std::vector<int> buildings, gasStations, cars, radiation, tanks, helicopters;
    /// Until the tank wave.
    std::vector<int> seconds;

    /// Throws if the file is missing or malformed, or lacks a level.
    static LevelTable read(const std::filesystem::path& assetsFolder);
};

} // namespace brontar
