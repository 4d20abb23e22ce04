// What ./play and the game say first on a machine where no window, or no sound, can be had.
#include "platform/Platform.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace brontar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const std::filesystem::path kRepository = shippedAssetsFolder().parent_path();
const std::filesystem::path kGame = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brontar";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

struct Printed {
    int status = -1;
    std::vector<std::string> lines;
};

/// Runs a command with its errors where its output goes.
Printed run(const std::string& command) {
    Printed result;
    std::string printed;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk{};
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        printed.append(chunk.data(), read);
    result.status = pclose(pipe);
    result.lines = linesOf(printed);
    return result;
}

/// A machine with no display and no sound device, as far as the game can tell, whatever this one has. What the
/// player may set to hear from the libraries is unset too, and a sanitized build keeps its tally of suppressions.
class FirstWordsTest : public testing::Test {
protected:
    std::string machine(const std::string& settings = "") const {
        return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                           "-u ALSOFT_LOGLEVEL XDG_DATA_HOME='{}' ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH='{}' "
                           "LSAN_OPTIONS=\"${{LSAN_OPTIONS:+$LSAN_OPTIONS:}}print_suppressions=0\" {}",
                           home.path().string(), (home.path() / "no-cards.conf").string(), settings);
    }

    void SetUp() override { writeFileSafely(home.path() / "no-cards.conf", ""); }

    TemporaryFolder home;
};

/// The programs of the packages that only ./check installs, as far as this machine has them.
std::vector<std::string> programsOnlyChecksInstall() {
    const std::string list = readFile(kRepository / "scripts/packages.txt").value_or("");
    std::vector<std::string> programs;
    bool checksOnly = false;
    for (const std::string& line : linesOf(list)) {
        if (line.starts_with("#")) checksOnly = checksOnly || line.starts_with("# checks");
        if (line.starts_with("#") || !checksOnly) continue;
        for (const std::string& file : run("dpkg-query -L " + line).lines)
            if (file.starts_with("/usr/bin/")) programs.push_back(std::filesystem::path(file).filename());
    }
    return programs;
}

TEST_F(FirstWordsTest, PlayWithNoDisplaySaysWhyAndSuggestsOnlyWhatWorksHere) {
    const Printed play = run(machine((kRepository / "play").string()));
    EXPECT_NE(play.status, 0);
    ASSERT_FALSE(play.lines.empty());
    EXPECT_THAT(play.lines[0], HasSubstr("neither DISPLAY nor WAYLAND_DISPLAY is set"));

    std::string hint;
    for (const std::string& line : play.lines) hint += line + "\n";
    // ./play installs only what the game needs, so nothing that the checks bring can be counted on.
    for (const std::string& program : programsOnlyChecksInstall())
        EXPECT_FALSE(std::regex_search(hint, std::regex("(^|[^\\w-])" + program + "($|[^\\w-])"))) << program;
    // Every file that it points to is there.
    const std::regex path(R"([\w.]*/[\w./-]*\w)");
    for (auto named = std::sregex_iterator(hint.begin(), hint.end(), path); named != std::sregex_iterator(); ++named)
        EXPECT_TRUE(std::filesystem::exists(kRepository / named->str())) << named->str();
}

TEST_F(FirstWordsTest, AWindowThatCannotOpenIsExplainedInOneLineBeforeAnythingElse) {
    int unused = 90;
    while (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", unused))) ++unused;
    const struct {
        std::string settings, reason;
    } cases[]{
        {"", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {fmt::format("DISPLAY=:{}", unused), fmt::format("DISPLAY=:{}", unused)},
        {"WAYLAND_DISPLAY=brontar-none", "WAYLAND_DISPLAY=brontar-none"},
    };
    for (const auto& [settings, reason] : cases) {
        const Printed game = run(machine(settings + " " + kGame.string()));
        EXPECT_NE(game.status, 0) << settings;
        EXPECT_THAT(game.lines, testing::ElementsAre(AllOf(StartsWith("Brontar cannot run: "), HasSubstr(reason))))
            << settings;
    }
}

TEST_F(FirstWordsTest, WithNoSoundDeviceTheGameSaysSoFirstUnlessThePlayerAsksForTheSoundLibrarysLog) {
    if (run("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto script = kRepository / "tests/play/window/first-words";
    const std::string silent = "No sound device: the game will be silent";
    for (const std::string settings : {"", "ALSOFT_LOGLEVEL=1"}) {
        const auto log = home.path() / "log";
        const Printed game = run(machine(fmt::format("{} xvfb-run -a '{}' '{}' '{}' '{}'", settings, script.string(),
                                                     kGame.string(), log.string(), silent)));
        ASSERT_EQ(game.status, 0) << settings << "\n" << readFile(log).value_or("");
        const std::vector<std::string> printed = linesOf(readFile(log).value_or(""));
        const auto said = std::ranges::find(printed, silent);
        ASSERT_NE(said, printed.end());
        if (settings.empty()) EXPECT_EQ(said, printed.begin()) << printed[0];
        else EXPECT_THAT(std::vector(printed.begin(), said), testing::Contains(StartsWith("AL lib: (EE)")));
    }
}

} // namespace
} // namespace brontar
