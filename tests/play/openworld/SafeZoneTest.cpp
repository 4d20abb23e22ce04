/*
 * Checks the shrinking safe zone and the bananas laid before a resting player, both in the running
 * open world. Most zone tests wind the zone's timers to a chosen moment instead of waiting
 * minutes, then read the screen, the health or the damage flags. The banana tests let game time
 * pass, since the rest is what brings the row out.
 */
#include "openworld/missions/BananaSpawner.h"
#include "openworld/zone/ZoneTrigger.h"
#include "platform/kit/Character.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/ui/Inspection.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

class SafeZone : public OpenWorldTest {
protected:
    static ZoneTrigger& zone() { return *hub().ZoneController; }
    static float health() { return hero().get<kit::Character>()->health(); }

    // Two timers run against each other: zone_timer counts down while timer counts up. Both are
    // set to the same moment, and one frame is played so that the zone's texts catch up before
    // they are read.
    void setSecondsLeft(float seconds) {
        zone().zone_timer = seconds;
        zone().timer = zone().shrinkDuration - seconds;
        play("frames 1");
    }
};

TEST_F(SafeZone, CountsDownTheTimeAndTheEnemiesAndReportsTheEndOnce) {
    struct Case {
        float secondsLeft;
        const char *clock, *enemies;
    };
    // Fractions are dropped, so 599.5 reads 09:59 and 0.4 reads 00:00. At -5 the time is over, and
    // neither text may go below its last value.
    for (const Case& moment :
         {Case{599.5f, "09:59", "100"}, {300.1f, "05:00", "51"}, {0.4f, "00:00", "2"}, {-5, "00:00", "2"}}) {
        setSecondsLeft(moment.secondsLeft);
        EXPECT_EQ(textOf("zone_timer"), moment.clock);
        EXPECT_EQ(textOf("Remaining_en"), moment.enemies);
    }
    // The end was reached at -5 already; another second must not report it again.
    pass(1);
    EXPECT_EQ(std::ranges::count(journal().entries(Channel::Events), "QRN4_TC"), 1);
    EXPECT_FLOAT_EQ(zone().object().localScale().y, zone().targetScaleXZ);
}

TEST_F(SafeZone, TheWallsTilingChangesOnlyEveryTwentySeconds) {
    const auto tiling = [] { return zone().targetRenderer->material->uvScale.y; };
    waitUntil("the 21st second", [] { return zone().timer > 21; });
    // The last step fell at 20 seconds, which gives 17 + 23 * 20 / 300 = 18.53. A tiling that
    // followed the timer would be 18.61 by now, outside the 0.05.
    const float first = tiling();
    EXPECT_NEAR(first, 17 + 23 * 20 / 300.0f, 0.05f);
    waitUntil("the 39th second", [] { return zone().timer > 39; });
    EXPECT_EQ(tiling(), first);
}

TEST_F(SafeZone, HurtsAPlayerItHasPassedButNotInAPause) {
    goToOpenGround();
    pass(0.5);
    EXPECT_FALSE(ZoneTrigger::isdamage);
    setSecondsLeft(100);
    pass(0.5);
    EXPECT_TRUE(onScreen("outsidezone") && onScreen("warning_Text") && zone().arrow_guide.at(0)->active());
    float before = health();
    play("frames 100");
    EXPECT_NEAR(before - health(), 1, 0.01f);

    tap("MainControllerOpenWorld.DailoguePause");
    before = health();
    play("frames 100");
    EXPECT_EQ(health(), before);

    tap("MainControllerOpenWorld.Resume_btn");
    hero().setPosition(openworld::layout::dropZone());
    pass(1);
    EXPECT_FALSE(ZoneTrigger::isdamage || zone().damage_player || onScreen("outsidezone"));
}

TEST_F(SafeZone, ANewVisitBeginsWithThePlayerInside) {
    // The flag is static and outlives a world, so an earlier visit that ended outside could leave
    // it set.
    ZoneTrigger::isdamage = true;
    play("start world\nframes 2");
    EXPECT_FALSE(ZoneTrigger::isdamage) << "or an abort there would show the way back into the zone";
}

using IdleBananas = OpenWorldTest;

TEST_F(IdleBananas, ARowIsLaidOnceForEachLongRest) {
    const BananaSpawner& spawner = *world().first<BananaSpawner>();
    // The rest after letting go is 9 seconds, just too short for a row; the 2 that follow make 11
    // and bring it.
    const auto walk = [&] {
        play("drag Stick 0 1\nwait 1\nrelease Stick");
        pass(9);
    };
    goToOpenGround();
    walk();
    EXPECT_THAT(spawner.activebananas, testing::IsEmpty());
    pass(2);
    ASSERT_GE(spawner.activebananas.size(), 3u);
    const Vec3 row = normalized(flat(hub().PlayerCamera->forward()));
    for (const auto& banana : spawner.activebananas) {
        EXPECT_NEAR(dot(banana->position() - hero().position(), row), 2, 0.3f) << "two metres ahead";
        EXPECT_NEAR(banana->position().y, hero().position().y + 0.2f, 0.1f);
        for (const auto& other : spawner.activebananas)
            EXPECT_TRUE(other == banana || distance(other->position(), banana->position()) >= 0.6f);
    }

    const Vec3 first = spawner.pool[0]->position();
    // He has not moved since the row came, so a second rest as long may not lay it anew.
    pass(11);
    EXPECT_EQ(spawner.pool[0]->position(), first);
    walk();
    pass(2);
    EXPECT_GT(distance(spawner.pool[0]->position(), first), 3);
    EXPECT_THAT(journal().entries(Channel::Log), testing::Contains("[BananaSpawner] Pool warmed with 5 bananas."));
}

TEST_F(IdleBananas, TheRowLiesOnWhateverStandsUnderIt) {
    goToOpenGround();
    pass(0.5);
    const Vec3 ahead = normalized(flat(hub().PlayerCamera->forward()));
    Object& deck = world().create("Deck", hero().position() + ahead * 2.5f);
    // The box is 2 deep and centred 2.5 ahead, so it spans 1.5 to 3.5 and lies under a row at 2.
    // Its height of 0.5 and the 0.2 that bananas keep above the ground make the 0.7 below.
    deck.add<Collider>(Shape::standingBox({8, 0.5f, 2}));
    deck.setRotation(facing(ahead));
    pass(11);
    const BananaSpawner& spawner = *world().first<BananaSpawner>();
    ASSERT_FALSE(spawner.activebananas.empty());
    for (const auto& banana : spawner.activebananas) EXPECT_NEAR(banana->position().y, deck.position().y + 0.7f, 0.1f);
}

TEST_F(IdleBananas, TheDebugPanelStandsInTheCornerOrJustBelowTheMap) {
    const auto rectOf = [this](const std::string& name) { return ui::findWidgets(world(), name).at(0).rect; };
    pass(0.5);
    const ui::PixelRect panel = rectOf("BananaDebug"), minimap = rectOf("Minimap");
    EXPECT_EQ(panel.x, 10);
    EXPECT_NEAR(panel.y, minimap.y + minimap.h, 10) << "the map holds the corner";
    EXPECT_EQ(textOf("Title"), "Banana Spawner");
    hub().Map->setActive(false);
    pass(0.5);
    EXPECT_EQ(rectOf("BananaDebug").y, 10);
}

} // namespace
} // namespace brontar
