/*
 * Drives coroutines of a counting component through simulated time and compares how often they
 * have bumped it. A routine is begun with run, either by naming the member or by passing an
 * already made Routine, and goes on when the world runs its frames. The tests derive the expected
 * count from the waits that fit into the simulated time.
 */
#include "support/WorldTest.h"

namespace brontar {
namespace {

struct Counter : Component {
    int count = 0;
    bool go = false;

    void bump() { ++count; }
    Routine everyScaled(float seconds) {
        // The wait stands in the loop's increment, so the first bump comes at once, before
        // anything has been waited for.
        for (;; co_await waitSeconds(seconds)) bump();
    }
    Routine everyReal(float seconds) {
        for (;; co_await waitRealSeconds(seconds)) bump();
    }
    Routine stopsItself() {
        stop<&Counter::stopsItself>();
        bump();
        co_await waitFrame();
        bump();
    }
    Routine failsOnGo() {
        co_await waitUntil([this] { return go; });
        bump();
        throw std::runtime_error("broke");
    }
    Routine outer() {
        co_await waitStep();
        co_await failsOnGo();
        bump();
    }
};

class RoutineTest : public WorldTest {
protected:
    Counter& counter = world.create("Counter").add<Counter>();
};

TEST_F(RoutineTest, WaitsInARowDoNotDriftAndOnlyRealOnesRunWhileTimeStands) {
    counter.run<&Counter::everyScaled>(0.04f);
    EXPECT_EQ(counter.count, 1);
    // 4 s hold 100 waits of 0.04 s, and the immediate bump makes 101. Waits that each began late,
    // at the frame that ended the last one, would give fewer.
    runSeconds(4);
    EXPECT_EQ(counter.count, 101);

    world.clock().setTimeScale(0);
    counter.run(counter.everyReal(0.5f));
    runSeconds(1);
    // The real routine bumps at 0, 0.5 and 1 s, three on top of 101; the scaled one adds nothing.
    EXPECT_EQ(counter.count, 104);
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponentWhileDelayedCallsGoOn) {
    const RoutineId id = counter.run(counter.everyScaled(1));
    counter.setEnabled(false);
    runSeconds(1);
    EXPECT_EQ(counter.count, 2);

    // First after 0.5 s and then every second, so the 2 s below hold calls at 0.5 and 1.5 and the
    // count goes from 2 to 4.
    counter.callEvery<&Counter::bump>(0.5f, 1);
    counter.object().setActive(false);
    EXPECT_FALSE(counter.running(id));
    runSeconds(2);
    EXPECT_EQ(counter.count, 4);
    counter.cancelCall<&Counter::bump>();
    counter.object().setActive(true);
    runSeconds(2);
    EXPECT_EQ(counter.count, 4);
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWaitAndSparesTheOthers) {
    const RoutineId other = counter.run<&Counter::everyReal>(9.0f);
    counter.run<&Counter::stopsItself>();
    runFrames(3);
    // One bump from each routine: nine seconds are far from over, and the bump behind waitFrame is
    // never reached.
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(counter.running(other));
}

TEST_F(RoutineTest, AFailureInsideAnAwaitedRoutineEndsBothWithOneFault) {
    counter.run(counter.outer());
    runFrames(10);
    EXPECT_EQ(counter.count, 0);
    counter.go = true;
    runFrames(3);
    EXPECT_EQ(counter.count, 1);
    EXPECT_THAT(journal.take(Channel::Faults), testing::ElementsAre("Counter (routine): broke"));
}

} // namespace
} // namespace brontar
