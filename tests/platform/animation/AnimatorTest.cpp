/*
 * Checks the animator's state machine, pose blending, layers, clip events and driven values. A
 * test describes its states and transitions on the shared graph, then calls start(), which
 * attaches an animator to the owner and records the states it enters and leaves. Clips are short
 * and mostly hold one pose, so that the expected state or position can be worked out from the time
 * run.
 */
#include "platform/animation/Animator.h"

#include "support/WorldTest.h"

namespace brontar {
namespace {

using testing::ElementsAre;

class AnimatorTest : public WorldTest {
protected:
    // A single key at time 0 holds the same offset for the whole clip. The offset is added to the
    // object's rest position, not put in its place.
    static Clip holding(const char* object, Vec3 offset) { return Clip(1).move(object, {{0, offset}}); }

    Animator& start() {
        auto& animator = owner.add<Animator>(graph);
        // Subscribing after the animator is added is early enough to hear the first state entered,
        // as the tests expect "+Idle" and "+First".
        animator.stateEntered.subscribe(owner, [this](const std::string& state) { heard.push_back("+" + state); });
        animator.stateLeft.subscribe(owner, [this](const std::string& state) { heard.push_back("-" + state); });
        return animator;
    }

    Object& owner = world.create("Owner");
    // The arm rests away from the origin so that a clip's offset can be told from an absolute
    // position.
    Object& arm = owner.create("Arm", kUp);
    Object& leg = owner.create("Leg");
    // Layer masks refer to these names by index: 0 is the arm and 1 the leg.
    std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>(std::vector<std::string>{"Arm", "Leg"});
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, TransitionsWaitForAllConditionsAndTheExitTimeAndUseTriggersUp) {
    graph->state("Idle", Clip(1)).state("Hit", Clip(0.5f)).state("Dead", Clip(1));
    graph->transition("Idle", "Hit").on("go").equals("kind", 2);
    graph->transition("Hit", "Idle").after();
    graph->fromAnyState("Dead").when("dead");
    Animator& animator = start();

    // The trigger alone is not enough while "kind" is unset, but it stays up and counts as soon as
    // the number fits.
    animator.setTrigger("go");
    runFrames(2);
    EXPECT_EQ(animator.state(), "Idle");
    animator.setInt("kind", 2);
    runSeconds(0.4f);
    EXPECT_EQ(animator.state(), "Hit");
    // Hit lasts half a second and leads back to Idle. "kind" is still 2 there, so only a used-up
    // trigger keeps Hit from being entered again.
    runSeconds(1);
    animator.setBool("dead", true);
    // "dead" stays true, yet Dead is entered once and not restarted from itself. Its time runs on
    // past the end of the clip: 2 seconds of a 1 second clip give 2.
    runSeconds(2);
    EXPECT_THAT(heard, ElementsAre("+Idle", "-Idle", "+Hit", "-Hit", "+Idle", "-Idle", "+Dead"));
    EXPECT_NEAR(animator.normalisedTime(), 2, 0.05f);
}

TEST_F(AnimatorTest, FadesBetweenPosesAndLeavesAloneWhatNoClipMoves) {
    graph->state("Left", holding("Arm", -kRight)).state("Right", holding("Arm", kRight));
    Animator& animator = start();
    runFrames();
    leg.setLocalPosition(kForward);
    animator.crossFade("Right", 1);
    // Halfway through the fade the left and right offsets cancel out, leaving the arm at its rest
    // position.
    runSeconds(0.5f);
    EXPECT_TRUE(near(arm.localPosition(), kUp, 0.06f));
    runSeconds(0.6f);
    EXPECT_TRUE(near(arm.localPosition(), kUp + kRight));
    EXPECT_TRUE(near(leg.localPosition(), kForward));
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsMask) {
    graph->state("Base", holding("Leg", kRight));
    // The upper clip moves the leg as well, but the mask holds just the arm, so the leg keeps the
    // base layer's pose.
    graph->layer({0}).state("Over", holding("Arm", kForward).move("Leg", {{0, kForward}}));
    start();
    runFrames();
    EXPECT_TRUE(near(arm.localPosition(), kUp + kForward));
    EXPECT_TRUE(near(leg.localPosition(), kRight));
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverFastTheClipPlays) {
    graph->state("Loop", Clip(1).loop().event(0, "tick").event(1, "tock"));
    Animator& animator = start();
    int ticks = 0, tocks = 0;
    animator.on("tick").add(Action{"tick", [&](float) { ++ticks; }});
    animator.on("tock").add(Action{"tock", [&](float) { ++tocks; }});
    runSeconds(2.5f);
    // At 60 frames a second one frame now covers three passes, from 2.5 to 5.5. Ticks at 0, 1 and
    // 2 are joined by those at 3, 4 and 5, and tocks at 1 and 2 by three more.
    animator.speed = 180;
    runFrames();
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(tocks, 5);
}

TEST_F(AnimatorTest, OnlyRealTimeAnimatorsDriveTheirValuesWhileTimeStands) {
    graph->state("Fade", Clip(1).value("alpha", {{0, 1}, {1, 0, Ease::Linear}}));
    // Starting from a value the clip cannot give shows that even a standing animator writes its
    // first value.
    float alpha = -1;
    Animator& animator = start().drive("alpha", [&](float value) { alpha = value; });
    world.clock().setTimeScale(0);
    runSeconds(0.5f);
    EXPECT_EQ(alpha, 1);
    animator.realTime = true;
    runSeconds(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, DisablingFreezesItAndSwitchingOffStartsItAfresh) {
    graph->state("First", Clip(1)).state("Second", holding("Arm", kRight));
    graph->transition("First", "Second").when("on");
    Animator& animator = start();
    animator.setBool("on", true);
    runFrames(2);
    animator.setEnabled(false);
    runSeconds(1);
    animator.setEnabled(true);
    EXPECT_EQ(animator.state(), "Second");
    EXPECT_LT(animator.normalisedTime(), 0.1f);

    // Unlike disabling, this also clears "on"; otherwise the transition would lead straight back
    // to Second.
    owner.setActive(false);
    owner.setActive(true);
    runSeconds(0.5f);
    EXPECT_EQ(animator.state(), "First");
    EXPECT_NEAR(animator.normalisedTime(), 0.5f, 0.02f);
    EXPECT_TRUE(near(arm.localPosition(), kUp));
}

TEST_F(AnimatorTest, SurvivesUnknownStatesAndHooksThatTakeItsGraphAway) {
    graph->state("First", Clip(0.1f)).state("Second", Clip(1));
    graph->transition("First", "Second").after();
    Animator& animator = start();
    // The animator now holds the last share of the graph, so the hook below frees it in the middle
    // of a transition. "-First" is still heard, but no state may be entered after it.
    graph.reset();
    animator.play("Nonsense");
    EXPECT_TRUE(journal.mentions(Channel::Log, "Nonsense"));
    animator.stateLeft.subscribe(owner, [&](const std::string&) { animator.setGraph(nullptr); });
    runSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("+First", "-First"));
}

} // namespace
} // namespace brontar
