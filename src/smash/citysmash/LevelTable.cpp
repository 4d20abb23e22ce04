/*
 * Turns the file's array of level objects into one list for each key, so that the same index in
 * every list belongs to the same level.
 */
#include "smash/citysmash/LevelTable.h"

#include "frame/SharedKeys.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brontar {

LevelTable LevelTable::read(const std::filesystem::path& assetsFolder) {
    const auto file = assetsFolder / "city-levels.json";
    // With exceptions off, a missing or malformed file gives a discarded value, which is no array
    // and so ends in the throw below.
    const auto levels = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!levels.is_array() || std::ssize(levels) < kCityLevelCount)
        throw std::runtime_error(file.string() + " does not hold every city level");

    const auto column = [&](const char* name) {
        std::vector<int> values;
        for (const auto& level : levels) values.push_back(level.at(name).get<int>());
        return values;
    };
    // The lists fill the struct by position, so their order has to match the declaration of its
    // fields.
    return {column("buildings"), column("gasStations"), column("cars"),   column("radiation"),
            column("tanks"),     column("helicopters"), column("seconds")};
}

} // namespace brontar
