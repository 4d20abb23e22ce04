/*
 * Checks how kills raise a wanted level, how wanted points light stars, and how hint texts take
 * turns. The fixture gives both managers objects that start switched off, so a test can count what
 * the managers have switched on. Tests move simulated time forward themselves, which lets them
 * probe just before and just after a delay.
 */
#include "openworld/police/PoliceManager.h"
#include "openworld/police/WantedCaller.h"
#include "openworld/police/WantedStarsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class WantedTest : public WorldTest {
protected:
    WantedTest() {
        police.stars = five();
        police.PoliceSpawners = five();
        points.Stars = five();
        points.StarProgressBar = world.create("Bar").add<ui::Image>();
        points.TargetTxt = world.create("Target").add<ui::Text>();
        points.Destructtext = world.create("Hint").add<ui::Text>();
        runFrames();
    }

    std::vector<Ref<Object>> five() {
        std::vector<Ref<Object>> objects;
        for (int i = 0; i < 5; ++i) objects.emplace_back(world.create("Item"))->setActive(false);
        return objects;
    }
    static long lit(const std::vector<Ref<Object>>& objects) {
        return std::ranges::count_if(objects, [](const auto& each) { return each->active(); });
    }
    // Whatever the level comes to, the lit stars and the active spawners must both match it.
    int levelAfter(int kills) {
        while (kills-- > 0) police.IncreaseKillCount();
        EXPECT_EQ(lit(police.stars), police.wantedLevel);
        EXPECT_EQ(lit(police.PoliceSpawners), police.wantedLevel);
        return police.wantedLevel;
    }

    PoliceManager& police = world.create("Police").add<PoliceManager>();
    WantedStarsManager& points = world.create("Points").add<WantedStarsManager>();
};

TEST_F(WantedTest, StarsComeWithKillsButNoFasterThanTheDelay) {
    EXPECT_EQ(levelAfter(3), 0);
    EXPECT_EQ(levelAfter(1), 1);
    runSeconds(46);
    EXPECT_EQ(levelAfter(3), 1) << "the count starts again after the first star";
    EXPECT_EQ(levelAfter(1), 2);
    // The second star came 46 seconds after the first, but ten kills 44 seconds after the second
    // bring none, so the delay lies between the two.
    runSeconds(44);
    EXPECT_EQ(levelAfter(10), 2);
    // The repeated 5 shows that the level stops at the number of stars there are.
    for (int expected : {3, 4, 5, 5}) {
        runSeconds(46);
        EXPECT_EQ(levelAfter(1), expected);
    }
    police.ResetWantedLevel();
    EXPECT_EQ(levelAfter(3), 0);
    EXPECT_EQ(levelAfter(1), 1);
}

TEST_F(WantedTest, PointsEarnOneStarACallAndWrapAtTheTarget) {
    world.create("Lamp").add<WantedCaller>(2.5f).CallWanted();
    EXPECT_EQ(points.TargetTxt->text, "2 / 500");
    EXPECT_FLOAT_EQ(points.StarProgressBar->fill(), 0.025f);

    // The total is now 302.5, yet one call lights one star and takes 100 off the progress: 2.5 +
    // 300 - 100 = 202.5.
    points.AddWantedValue(300);
    EXPECT_EQ(lit(points.Stars), 1);
    EXPECT_FLOAT_EQ(points.StarProgressValue, 202.5f);

    points.AddWantedValue(200);
    EXPECT_EQ(points.TargetTxt->text, "502 / 500");
    // Having reached 502.5, the total starts again from zero without carrying the 2.5 over, so
    // four calls give 400 and four stars.
    for (int i = 0; i < 4; ++i) points.AddWantedValue(100);
    EXPECT_EQ(points.TargetTxt->text, "400 / 500");
    EXPECT_EQ(lit(points.Stars), 4);
}

TEST_F(WantedTest, HintsGoRound) {
    runSeconds(6);
    for (const char* hint : {"Required points to finishlevel ....", "Police will come after 120 points ",
                             "Police robot will come after 220 points ", "Rhino will come after 320 points ",
                             "Required points to finishlevel ...."}) {
        runSeconds(5);
        EXPECT_EQ(points.Destructtext->text, hint);
    }
}

} // namespace
} // namespace brontar
