/*
 * Turns one row of the JSON table into a LevelPlan, throwing on any word it does not know.
 */
#include "content/scenes/runner/LevelTable.h"

#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace brontar::runner {
namespace {

int named(const std::string& word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw std::runtime_error("the runner's table has an unknown word: " + word);
    return int(found - names.begin());
}

Stretch readStretch(const std::string& text, float distance) {
    using Kind = Stretch::Kind;
    std::istringstream words(text);
    std::string kind, what;
    if (!(words >> kind >> what)) throw std::runtime_error("the runner's table has a short stop: " + text);
    // The position of a word becomes the enum's value, so this list must keep the order of
    // Stretch::Kind.
    Stretch stretch{Kind(named(kind, {"houses", "blocks", "towers", "gas"})), distance};
    if (stretch.kind == Kind::Gas) stretch.count = named(what, {"left", "middle", "right"}) - 1;
    else stretch.count = named(what, {"1", "2", "3"}) + 1;
    return stretch;
}

} // namespace

LevelPlan readLevel(const std::filesystem::path& assets, int number) {
    const auto row = readJsonFile(assets / "runner-levels.json").at(std::size_t(number - 1));
    const float gap = row.at("gap");
    LevelPlan plan{number, Setting(named(row.at("setting"), {"meadow", "beach", "desert", "snow", "dusk", "night"})),
                   row.at("rivalLead"), gap};
    // The length starts at one gap, so the first stop is a gap from the start and the finish a gap
    // past the last. Three stops with a gap of 100 stand at 100, 200 and 300, with the finish at
    // 400.
    for (const auto& text : row.at("course")) {
        plan.course.push_back(readStretch(text, plan.length));
        plan.length += gap;
    }
    return plan;
}

} // namespace brontar::runner
