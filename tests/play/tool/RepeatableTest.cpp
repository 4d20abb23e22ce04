/*
 * Plays each mode by autoplay and fuzz and compares the hashes the runs end with. One seed must
 * give one hash, even when a screenshot is taken midway, and another seed a different one.
 */
#include "support/PlayTest.h"

#include <fmt/core.h>

namespace brontar {
namespace {

class RepeatableTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    std::string hashAfter(std::uint64_t seed, const std::string& midway) {
        // Set before play; the quit below ends the session, so the next call begins with its own
        // seed.
        options = {.seed = seed, .width = 640, .height = 360};
        std::string hash =
            play(fmt::format("start {}\n autoplay 8\n {}\n autoplay 8\n fuzz 4", GetParam(), midway))["hash"];
        quit();
        return hash;
    }
};

TEST_P(RepeatableTest, TheSameSeedGivesTheSameGameWhetherOrNotItIsDrawn) {
    const std::string first = hashAfter(5, "");
    EXPECT_EQ(hashAfter(5, "shot " + (dataFolder.path() / "shot.png").string()), first);
    EXPECT_NE(hashAfter(6, ""), first);
}

INSTANTIATE_TEST_SUITE_P(Mode, RepeatableTest, testing::Values("city 9", "runner 16", "map 3", "world"));

} // namespace
} // namespace brontar
