/*
 * Sends lines of commands to a playtest session and checks the JSON that comes back. A failed
 * command must explain itself and mark the run as no longer clean, and preferences must outlive
 * the session that set them.
 */
#include "support/PlayTest.h"

namespace brontar {
namespace {

using testing::HasSubstr;
using PlaytestTest = PlayTest;

TEST_F(PlaytestTest, ABadCommandSaysWhatIsWrongAndSpoilsTheRun) {
    // A line with nothing but a comment gives no answer and leaves the run clean, so the last
    // check shows the effect of the bad commands alone.
    EXPECT_TRUE(game().run("  # only a comment").is_null());
    EXPECT_TRUE(game().clean());
    const std::pair<const char*, const char*> cases[]{
        {"jump", "no command named jump"},
        {"wait", "expected the seconds"},
        {"wait soon", "not 'soon'"},
        {"frames -1", "whole number"},
        {"state now", "unexpected 'now'"},
        {"tap 'No Such", "quote"},
        {"tap 'No Such'", "No Such is not on screen"},
        {"release Stick", "not held"},
        {"load Nowhere", "no scene named Nowhere"},
        {"start chess 1", "no mode named chess"},
        {"touch 1 sideways 0 0", "one of down, move, up"},
        {"move 999999 0 0 0", "no active object"},
        {"device colour red", "colour"},
        {"autoplay 1", "no level to play"},
        {"shot /nowhere/shot.png", "cannot write"},
    };
    for (const auto& [line, message] : cases) {
        const Json answer = game().run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(message)) << line;
    }
    EXPECT_FALSE(game().clean());
}

TEST_F(PlaytestTest, PreferencesKeepTheirTypesFromOneRunToTheNext) {
    // 3.0 must stay a float though its value is whole, and the # inside quotes is text, not the
    // start of a comment.
    play("pref whole 3\n pref part 3.0\n pref 'two words' \"a # b\"");
    quit();
    EXPECT_TRUE(pref("whole").is_number_integer());
    EXPECT_TRUE(pref("part").is_number_float());
    EXPECT_EQ(pref("two words"), "a # b");
    EXPECT_TRUE(pref("unset").is_null());
}

} // namespace
} // namespace brontar
