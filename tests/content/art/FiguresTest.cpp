/*
 * Builds monsters and people, runs their animation graphs frame by frame and checks where the
 * bones end up and which states are entered. The fixture's walker carries the animator in three of
 * the tests, while the foot test makes a fresh body for each case. Names of entered states gather
 * in one list through a subscription, in order of entry. Bones are read only after frames have
 * run, so a test sets its parameters, lets time pass and then looks.
 */
#include "content/art/Monsters.h"
#include "content/art/People.h"
#include "support/WorldTest.h"

namespace brontar::art {
namespace {

using testing::ElementsAre;

class FiguresTest : public WorldTest {
protected:
    Animator& animate(const GraphPtr& graph, const Monster& monster) {
        auto& animator = walker.add<Animator>(graph, monster.root);
        animator.stateEntered.subscribe(walker, [this](const std::string& state) { entered.push_back(state); });
        animator.setFloat("Forward", 1);
        return animator;
    }

    /// How far the right foot creeps while it is on the ground, as a share of how far the body goes meanwhile.
    float slip(Object& body, float speed) {
        // The foot's height on entry sets the limit for being on the ground, with 0.1 percent
        // added: a foot at 2 counts as down up to 2.002. The step assumes sixty frames a second,
        // so speed 12 moves the body 0.2 a frame.
        const Ref<Object> foot = body.findBelow("RightFoot");
        const float step = speed / 60, planted = foot->position().y * 1.001f;
        float crept = 0, walked = 0;
        for (int frame = 0; frame < 420; ++frame) {
            const Vec3 before = foot->position();
            body.moveBy(kForward * step);
            runFrames();
            // The first two seconds let the walk settle. After that a frame counts only if the
            // foot is down at both its ends, which leaves out lift-off and landing.
            if (frame < 120 || before.y > planted || foot->position().y > planted) continue;
            crept += distance(before, foot->position());
            walked += step;
        }
        // If no frame counted, this is 0 / 0, a NaN, and the callers' less-than check fails on it.
        return crept / walked;
    }

    Object& walker = world.create("Walker");
    std::vector<std::string> entered;
};

TEST_F(FiguresTest, FeetStayPlantedAtEverySizeAndSpeed) {
    for (const auto& [height, speed] : {std::pair{30.0f, 12.0f}, {30, 40}, {10, 25}, {450, 40}})
        for (int index = 0; index < kMonsterCount; ++index) {
            Object& body = world.create("Body");
            body.add<Animator>(smashMonsterGraph(index), buildMonster(body, index, height).root).setFloat("Forward", 1);
            EXPECT_LT(slip(body, speed), 0.1f) << monsterProfile(index).name << " " << height << " at " << speed;
            body.destroy();
        }
    for (const float speed : {1.4f, 5.0f}) {
        Object& body = world.create("Body");
        animatePerson(body, buildPerson(body, Outfit::Hero));
        EXPECT_LT(slip(body, speed), 0.1f) << "a person at " << speed;
    }
}

TEST_F(FiguresTest, TheFistIsFarthestOutWhenTheBlowLands) {
    const Monster monster = buildMonster(walker, 0, 30);
    Animator& animator = animate(nullptr, monster);
    for (const auto& [graph, blowSeconds] : {std::pair{smashMonsterGraph(0), 0.95f}, {mapMonsterGraph(0), 0.26f}}) {
        animator.setGraph(graph);
        animator.play("Attack1");
        // The first graph is sampled at 0.85 s, with the fist still short of 8, and again at 0.97
        // s, just past the blow, with the fist beyond 15.
        runSeconds(blowSeconds - 0.1f);
        EXPECT_LT(monster.rightHand->position().z, 8);
        runSeconds(0.12f);
        EXPECT_GT(monster.rightHand->position().z, 15);
    }
}

TEST_F(FiguresTest, TheSameAttackIsEnteredAgainAndDeathIsFinal) {
    Animator& animator = animate(smashMonsterGraph(0), buildMonster(walker, 0, 30));
    runFrames(2);
    animator.setBool("Attacking", true);
    animator.setInt("AttackNum", 3);
    runSeconds(1);
    animator.setBool("Attacking", false);
    runSeconds(1);
    animator.setFloat("RageTime", 5);
    runFrames(2);
    animator.setFloat("FireTime", 3);
    runFrames(2);
    animator.setBool("Noise", true);
    runFrames(2);
    animator.setBool("Noise", false);
    runSeconds(3);
    // The match is exact in length and order. Attack3 stands twice because the flag stays up for a
    // whole second, and nothing may follow Death although three more seconds run with the flag
    // cleared.
    EXPECT_THAT(entered, ElementsAre("Idle", "WalkStart", "Attack3", "Attack3", "WalkLoop", "UltimateRunLoop",
                                     "FirePlay", "Death"));
}

TEST_F(FiguresTest, AnOfficerAimsTrueOnceOutOfHisCarAndUntilHeDies) {
    const Person officer = buildPerson(walker, Outfit::Police);
    Animator& animator = animatePerson(walker, officer);
    animator.play("GettingOutOfVehicle");
    animator.setBool("aiming", true);
    animator.setFloat("aimPitch", -30);
    runSeconds(2);
    EXPECT_EQ(animator.state(1), "Free");
    // Used here only to walk for 420 frames, or seven seconds; the measured slip is dropped.
    slip(walker, 3);
    EXPECT_EQ(animator.state(1), "rifle idle");
    EXPECT_TRUE(near(officer.hand->forward(), aroundAxis(kRight, -30) * kForward, 0.01f));
    animator.setBool("dead", true);
    runSeconds(2);
    EXPECT_EQ(animator.state(1), "Free");
    EXPECT_LT(officer.head->position().y, 0.3f);
}

} // namespace
} // namespace brontar::art
