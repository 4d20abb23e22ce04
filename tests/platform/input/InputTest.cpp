/*
 * Checks that touch and key events are gathered as they arrive and become visible at the next
 * beginFrame(), which also works out phases and edges for that frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace brontar {
namespace {

TEST(Input, ATouchGoesThroughItsPhasesAndSumsItsMoves) {
    Input input;
    // No touch 9 is down, so its move must not create one.
    input.touchMove(9, {1, 1});
    input.touchDown(4, {100, 100});
    EXPECT_TRUE(input.touches().empty());
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);

    input.touchMove(4, {110, 100});
    // Moves within a frame add up: from (100, 100) by way of (110, 100) to (130, 90) gives (30,
    // -10).
    input.touchMove(4, {130, 90});
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].delta, Vec2(30, -10));

    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Still);
    EXPECT_EQ(input.touches()[0].delta, Vec2(0, 0));

    input.touchUp(4, {130, 90});
    input.beginFrame();
    // An ended touch is shown for one frame and then dropped.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(Input, KeysHaveEdgesAndSteer) {
    Input input;
    // Key names match without regard to spaces or letter case, as "LeftShift" and "A" show below.
    input.keyDown("Left Shift");
    input.keyDown("a");
    input.keyDown("Up");
    input.beginFrame();
    EXPECT_TRUE(input.keyWentDown("LeftShift"));
    EXPECT_EQ(input.axis(kHorizontalAxis), -1);
    EXPECT_EQ(input.axis(kVerticalAxis), 1);

    input.keyDown("A");
    input.beginFrame();
    EXPECT_TRUE(input.keyHeld("A"));
    EXPECT_FALSE(input.keyWentDown("A")) << "a key that repeats is not pressed anew";

    // Held keys are released as if let go, so code that waits for a key to go up still sees it.
    input.cancelAll();
    input.beginFrame();
    EXPECT_TRUE(input.keyWentUp("A"));
    EXPECT_EQ(input.axis(kHorizontalAxis), 0);
}

} // namespace
} // namespace brontar
