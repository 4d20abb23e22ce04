/*
 * Finds two buttons in a playtest session, then has a script click at those places in the real
 * program on a virtual display. Afterwards the session is pointed at the data the program left, to
 * check the mode it saved.
 */
#include "platform/Platform.h"
#include "platform/storage/SafeFile.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace brontar {
namespace {

/// Runs the real program on a display of its own. The playtest session only tells where the buttons are.
class WindowTest : public PlayTest {
protected:
    // Gives the centre as "x y", taking rect as x, y, width and height: 100, 40, 60, 20 gives "130
    // 50". A widget that is not listed gives an empty string.
    std::string centreOf(const std::string& widget) {
        waitUntil(widget, [&] { return canTouch(widget); });
        const Json answer = play("wait 1\n ui"); // Panels slide into place.
        for (const Json& shown : answer["widgets"])
            if (const Json& box = shown["rect"]; shown["name"] == widget)
                return fmt::format("{} {}", int(box[0]) + int(box[2]) / 2, int(box[1]) + int(box[3]) / 2);
        return {};
    }
};

TEST_F(WindowTest, TheMouseLeadsFromTheMenuIntoTheRunnerAndTheWindowClosesCleanly) {
    const std::string playButton = centreOf("Play");
    tap("Play");
    const std::string runnerButton = centreOf("PlayRunner");

    const TemporaryFolder home;
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto script = shippedAssetsFolder().parent_path() / "tests/play/window/click-through";
    const std::string command =
        fmt::format("xvfb-run -a -s '-screen 0 1600x1400x24' '{}' '{}' '{}' {} {}", script.string(),
                    (programs / "brontar").string(), home.path().string(), playButton, runnerButton);
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(home.path() / "log").value_or("");

    // The next session is to read the program's folder, so this one ends first. The last quit
    // comes before home, a local, is removed.
    options.data = home.path() / "brontar";
    quit();
    EXPECT_EQ(pref("ScaleMode"), 0);
    quit();
}

} // namespace
} // namespace brontar
