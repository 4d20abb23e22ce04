/*
 * Checks tweens, which change an object over time and may then call back, and the two constraints
 * that turn objects towards a target. Each test starts its tweens, lets simulated time pass, and
 * compares poses and the number of completions.
 */
#include "platform/animation/Tweens.h"

#include "platform/animation/Constraints.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class TweensTest : public WorldTest {
protected:
    Tweens& tweens = world.use<Tweens>();
    Object& thing = world.create("Thing");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweensTest, AJumpStartsWhereItsDelayEndsAndCompletesOnceOnTheSpot) {
    tweens.jump(thing, {10, 0, 0}, 3, 1).delay(1).then(count);
    runSeconds(0.5f);
    // The move falls within the delay, so the jump starts from x = 4. Half a second after the
    // delay it is midway, at x = (4 + 10) / 2 = 7, and at its full height of 3.
    thing.setPosition({4, 0, 0});
    runSeconds(1);
    EXPECT_TRUE(near(thing.position(), {7, 3, 0}, 0.11f));
    runSeconds(1);
    EXPECT_TRUE(near(thing.position(), {10, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, RealTimeLoopsGoThereAndBackWhileOthersWait) {
    world.clock().setTimeScale(0);
    tweens.moveY(thing, 5, 0.1f).then(count);
    // There and back count as two loops of one second each, so the scale peaks at 1 second and is
    // back at 2.
    const TweenId pulse = tweens.scale(thing, 3, 1).loops(2, Tween::Repeat::BackAndForth).realTime().id();
    runSeconds(1);
    EXPECT_NEAR(thing.localScale().x, 3, 0.01f);
    runSeconds(1.1f);
    EXPECT_EQ(thing.localScale(), kOne);
    EXPECT_FALSE(tweens.running(pulse));
    EXPECT_EQ(thing.position(), kZero);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, KilledAndOrphanedTweensNeverCompleteButChainedOnesDo) {
    Object& doomed = world.create("Doomed");
    tweens.move(doomed, kUp, 0.5f).then(count);
    tweens.kill(tweens.after(thing, 0.5f, count).id());
    // Starts a tween from inside another's callback, while the tweens are being updated.
    tweens.after(thing, 0.2f, [this] { tweens.moveY(thing, 2, 0.2f); });
    doomed.destroy(0.1f);
    runSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(near(thing.position(), {0, 2, 0}));
}

TEST_F(TweensTest, ABarrelStaysOnItsTargetWhileItsTurretSwivelsLevel) {
    Object& turret = world.create("Turret");
    Object& barrel = turret.create("Barrel", kForward);
    // The barrel's constraint is added first, but must reckon with the turret's turn in the same
    // frame: the barrel is then at (1, 0, 0), and the target lies (4, 4, 0) away.
    barrel.add<LookAtConstraint>().target = thing;
    turret.add<AimConstraint>().target = thing;
    thing.setPosition({5, 4, 0});
    runFrames();
    EXPECT_TRUE(near(turret.forward(), kRight));
    EXPECT_TRUE(near(barrel.forward(), normalized(kRight + kUp)));
}

} // namespace
} // namespace brontar
