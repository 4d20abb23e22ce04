// Takes pictures of the game's models and effects, one at a time or as a contact sheet.
#include "Studio.h"

#include "content/art/Looks.h"

#include <fmt/core.h>

#include <sstream>

using namespace brontar;
using namespace brontar::gallery;

namespace {

constexpr const char* kUsage = R"(usage: gallery EXHIBIT OUT.png [YAW [PITCH [SECONDS]]] [OPTION...]
A yaw of 0 faces the exhibit's front. Each of EXHIBIT, YAW, PITCH and SECONDS may be a list with commas, and every
mix of them gets a cell of one sheet. An EXHIBIT that ends in * stands for all that begin so.
  --dusk, --night   the time of day
  --zoom=2          come closer
  --aim=0.9         look at that share of the exhibit's height
  --time=100        draw that many frames as the game does, and print what they cost
exhibits:)";

// "a,b," gives two items and an empty text gives none, but "a,,b" keeps the empty one in the
// middle.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> items;
    std::istringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
}

float number(const std::string& text) {
    if (const auto value = parseNumber(text)) return float(*value);
    throw std::invalid_argument("not a number: " + text);
}

// The pointers lead into the shared list, so nothing may be added to it while they are in use. An
// exhibit that matches two of the names is found twice, and a lone * matches everything.
std::vector<const Exhibit*> exhibitsNamed(const std::string& list) {
    std::vector<const Exhibit*> found;
    for (const std::string& name : split(list)) {
        const std::size_t before = found.size();
        for (const Exhibit& exhibit : Exhibits::all())
            if (name.ends_with('*') ? exhibit.name.starts_with(name.substr(0, name.size() - 1)) : exhibit.name == name)
                found.push_back(&exhibit);
        // Checked for each name, so one misspelt name stops the run even if the others were found.
        if (found.size() == before) throw std::invalid_argument("no exhibit is called " + name);
    }
    return found;
}

void applyOption(const std::string& option, Take& take) {
    // Takes what follows the "=": "--zoom=2" gives 2. It runs only in the branches that call it,
    // so --dusk and --night are not read as numbers.
    const auto value = [&] { return number(option.substr(option.find('=') + 1)); };
    if (option == "--dusk") take.look = art::duskLook;
    else if (option == "--night") take.look = art::nightLook;
    else if (option.starts_with("--zoom=")) take.zoom = value();
    else if (option.starts_with("--aim=")) take.aim = value();
    else if (option.starts_with("--time=")) take.timedFrames = int(value());
    else throw std::invalid_argument("unknown option " + option);
}

// Expects at least two words, which main() checks; words[1] is the output file and is skipped
// here. Seconds change fastest and exhibits slowest, so "a,b" with yaws "0,90" gives a at 0, a at
// 90, b at 0, b at 90. A single exhibit is shown from four sides unless a yaw is given.
std::vector<Take> plan(const std::vector<std::string>& words, Take take) {
    const auto listAt = [&](std::size_t index, const char* usual) {
        return split(index < words.size() ? words[index] : usual);
    };
    const std::vector<const Exhibit*> exhibits = exhibitsNamed(words[0]);
    std::vector<Take> takes;
    for (const Exhibit* exhibit : exhibits)
        for (const std::string& pitch : listAt(3, "18"))
            for (const std::string& yaw : listAt(2, exhibits.size() == 1 ? "-35,90,200,0" : "-35"))
                for (const std::string& seconds : listAt(4, "0")) {
                    // The same Take is refilled each time, so the options already in it carry over
                    // to every copy.
                    take.exhibit = exhibit;
                    take.yaw = number(yaw);
                    take.pitch = number(pitch);
                    take.seconds = number(seconds);
                    takes.push_back(take);
                }
    // An empty argument for any list leads here, and contactSheet() relies on it: with no takes it
    // would divide by zero columns.
    if (takes.empty()) throw std::invalid_argument("there is nothing to show");
    return takes;
}

Bitmap contactSheet(std::vector<Take> takes) {
    // The grid is as near square as it can be. Five takes give 3 columns and 2 rows of 533 by 399,
    // and cell 4 lands at (533, 399); the cell left over stays black.
    const int count = int(takes.size()), columns = int(std::ceil(std::sqrt(float(count))));
    const int width = count == 1 ? 1280 : 1600 / columns, height = count == 1 ? 720 : width * 3 / 4;
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), kBlack);
    for (int cell = 0; Take take : takes) {
        take.width = width;
        take.height = height;
        sheet.stamp(photograph(take), cell % columns * width, cell / columns * height);
        ++cell;
    }
    return sheet;
}

} // namespace

// The try spans the whole body, so any standard exception ends in a message and exit code 1. Too
// few words print the usage and give 2.
int main(int argc, char** argv) try {
    Take take{.look = art::dayLook};
    std::vector<std::string> words;
    for (const std::string word : std::span(argv + 1, argv + argc)) {
        // Only a double dash marks an option, so a yaw of -35 is still a plain word. Options may
        // stand anywhere.
        if (word.starts_with("--")) applyOption(word, take);
        else words.push_back(word);
    }
    if (words.size() < 2) {
        fmt::print("{}", kUsage);
        for (const Exhibit& exhibit : Exhibits::all()) fmt::print(" {}", exhibit.name);
        fmt::print("\n");
        return 2;
    }
    // The whole plan is made before the first picture, so a bad number fails early; the file is
    // written only once every cell is done.
    contactSheet(plan(words, take)).savePng(words[1]);
} catch (const std::exception& failure) {
    fmt::print(stderr, "gallery: {}\n", failure.what());
    return 1;
}
