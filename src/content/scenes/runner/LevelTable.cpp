#include "content/scenes/runner/LevelTable.h"

#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace brontar::runner {
namespace {

template <class Enum>
Enum named(const std::string& word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw std::runtime_error("the runner's table has an unknown word: " + word);
    return Enum(found - names.begin());
}

Stretch readStretch(const std::string& text, float distance) {
    using Kind = Stretch::Kind;
    std::istringstream words(text);
    std::string kind;
    words >> kind;
    const auto share = [&] {
        int percent = 0;
        if (!(words >> percent)) throw std::runtime_error("the runner's table lacks a number in: " + text);
        return float(percent) / 100;
    };
    Stretch stretch{named<Kind>(kind, {"hurdle", "channel", "passage", "gate", "buildings"}), distance};
    if (stretch.kind != Kind::Passage && stretch.kind != Kind::Buildings) stretch.leastSetting = share();
    if (stretch.kind == Kind::Passage || stretch.kind == Kind::Gate) stretch.mostSetting = share();
    return stretch;
}

} // namespace

LevelPlan readLevel(const std::filesystem::path& assets, int number) {
    const auto row = readJsonFile(assets / "runner-levels.json").at(std::size_t(number - 1));
    const float gap = row.at("gap");
    LevelPlan plan{number, named<Setting>(row.at("setting"), {"meadow", "beach", "desert", "snow", "dusk", "night"}),
                   row.at("rivalLead"), gap};
    for (const auto& text : row.at("course")) {
        plan.course.push_back(readStretch(text, plan.length));
        plan.length += gap;
    }
    return plan;
}

} // namespace brontar::runner
