/*
 * Moves a player and a finger through the simulated world and checks the minimap line and the
 * camera angles that follow from it, with a frame run after each change so that the components can
 * react.
 */
#include "openworld/hub/SmallComponents.h"
#include "openworld/hub/MinimapPlayerPath.h"
#include "openworld/hub/MobileCamFollow.h"
#include "platform/input/Input.h"
#include "platform/render/Line.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

using SmallComponents = WorldTest;

TEST_F(SmallComponents, ThePathKeepsOnlyItsNewestPointsAndGainsNoneAtAStandstill) {
    Object& player = world.create("Player");
    auto& path = world.create("Path").add<MinimapPlayerPath>();
    path.player = player;
    path.line = path.object().add<Line>();
    runFrames(10);
    // Ten frames without movement must not add points beyond the first two.
    EXPECT_EQ(path.line->points.size(), 2);
    for (int metre = 0; metre < 500; ++metre) {
        player.moveBy(kForward);
        runFrames();
    }
    ASSERT_EQ(path.line->points.size(), 400);
    // One point a metre up to 500 with room for 400 leaves 101 to 500, oldest first. The height is
    // 350 whatever the player's own.
    EXPECT_TRUE(near(path.line->points.front(), {0, 350, 101}));
    EXPECT_TRUE(near(path.line->points.back(), {0, 350, 500}));
}

TEST_F(SmallComponents, ADragTurnsTheViewAndItsPitchIsHeld) {
    auto& follow = world.create("Camera").add<MobileCamFollow>();
    follow.target = world.create("Target");
    Input& input = world.use<Input>();
    input.touchDown(1, {600, 600});
    runFrames();
    input.touchMove(1, {700, 100});
    runFrames();
    // 100 across gives 20 degrees. At that rate the 500 of upright movement would give 100, but
    // the pitch stops at -20.
    EXPECT_FLOAT_EQ(follow.currentYaw, 20);
    EXPECT_FLOAT_EQ(follow.currentPitch, -20);
}

} // namespace
} // namespace brontar
