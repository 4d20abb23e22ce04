/*
 * Drives the monster in a bare arena and checks its walk, health, attacks, rage and fire breath by
 * what happens to the buildings, the HUD and the hosts. It walks without any button held, so a
 * target set ahead on z is reached by waiting. The runner's tests add their host before open() and
 * give it the monster afterwards, since open() creates the monster.
 */
#include "Arena.h"

#include "content/art/Vehicles.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "smash/monster/FireAbility.h"

namespace brontar {
namespace {

using Monster = Arena;
using testing::ElementsAre;

TEST_F(Monster, WalksAheadAndTurnsOnTheSpotWhileAButtonIsHeld) {
    open();
    runSeconds(1);
    EXPECT_GT(place().z, 10);

    input->OnLeftButtonDown();
    runFrames(3);
    const Vec3 stopped = place();
    runSeconds(0.5f);
    EXPECT_TRUE(near(place(), stopped, 0.1f));
    // Facing z, x is 0; below -0.7 it has turned more than about 44 degrees to the left.
    EXPECT_LT(monster->object().forward().x, -0.7f);

    input->OnLeftButtonUp();
    runSeconds(0.5f);
    EXPECT_LT(place().x, -5);
}

TEST_F(Monster, HealthDrainsByTheFrameButNotWhileTimeIsStopped) {
    open();
    const float before = monster->HealthAmount;
    runFrames(100);
    EXPECT_NEAR(monster->HealthAmount, before - 1, 0.001f);
    world.clock().setTimeScale(0);
    runFrames(100);
    EXPECT_NEAR(monster->HealthAmount, before - 1, 0.001f);

    // This leaves 14.2, shown as 15 because the text rounds up. No frame runs from here on, so the
    // calls themselves have to refresh the text. The 500 stops at 100.
    monster->DamageEffect(monster->HealthAmount - 14.2f);
    EXPECT_EQ(level->HealthText->text, "15/100");
    monster->AddHealth(500);
    EXPECT_EQ(level->HealthText->text, "100/100");
    EXPECT_EQ(level->HealthText->color, kRed);
}

TEST_F(Monster, ReportsToTheOpenWorldAndHandsBackOnlyOnce) {
    FakeOpenWorld& host = world.create("Hub").add<FakeOpenWorld>();
    open();
    addBlock(tags::kParkedCar, {0, 0, 15}, Vec3(5));
    const Building& house = addBuilding(1, {0, 0, 40});
    runUntil([&] { return !house.IsAlive(); });
    monster->DamageEffect(500);
    EXPECT_EQ(monster->HealthAmount, 0);
    EXPECT_NEAR(runUntil([&] { return host.reports.back() == "died"; }), 1.5f, 0.05f);
    // The three seconds and the switching off may bring one "left" between them, not two.
    runSeconds(3);
    monster->object().setActive(false);
    EXPECT_THAT(host.reports, ElementsAre("arrived", "wrecked", "attacked", "died", "left"));
}

TEST_F(Monster, FellsASturdyBuildingWithLongAttacksAndAShortOne) {
    open();
    // A blow takes 10, so 21 points last for three: 21, 11, 1, then down. The first two are long
    // attacks, the last is the short one.
    Building& tower = addBuilding(21);
    float enteredAt = 0;
    std::vector<float> windUps;
    monster->m_Animator->stateEntered.subscribe(*monster,
                                                [&](const std::string&) { enteredAt = world.clock().time(); });
    tower.struck.subscribe(tower, [&] { windUps.push_back(world.clock().time() - enteredAt); });

    runUntil([&] { return !tower.IsAlive(); });
    const auto about = [](float seconds) { return testing::FloatNear(seconds, 0.05f); };
    EXPECT_THAT(windUps, ElementsAre(about(0.95f), about(0.95f), about(0.45f)));
    EXPECT_EQ(level->buildingCountText->text, "1 / " + toText(level->BuildingScore));
    runUntil([&] { return place().z > 40; });
    // The callback writes to enteredAt, a local that is gone before the fixture's monster is.
    monster->m_Animator->stateEntered.unsubscribe(*monster);
}

TEST_F(Monster, CountersStopAtTheirTargetsAndRadiationOvershoots) {
    open();
    level->BuildingScore = 5;
    level->RadiationScore = 10;
    // Seven calls against a target of five: the last two must not move the building count.
    // Radiation rises in steps that miss 10, and so ends at 12.
    for (int i = 0; i < 7; ++i) monster->UpdateScore();
    EXPECT_EQ(level->buildingCountText->text, "5 / 5");
    EXPECT_EQ(level->RadiationCount->text, "12 / 10");
    EXPECT_EQ(level->RadiationCount->color, kGreen);
    EXPECT_TRUE(level->RadiationCount->object().child(0).activeSelf());
    EXPECT_FALSE(level->allTargetsMet());
}

TEST_F(Monster, ARageInMidAttackHitsTwiceButCountsOnlyGasStationsAsSuch) {
    open();
    // Each is 20 wide, so they reach from -20.5 to -0.5 and from 0.5 to 20.5, and a monster
    // walking along x 0 touches both.
    const Building& tower = addBuilding(100, {-10.5f, 0, 25});
    const Building& station = addBuilding(5, {10.5f, 0, 25}, true);
    runUntil([&] { return monster->m_collidedWith.size() == 2; });
    monster->Sprint();
    runFrames();
    // Two blows of 10 take the tower from 100 to 80. It still stands, yet the count below is 2, so
    // in a rage a building is counted without having to fall.
    EXPECT_EQ(tower.hitPoints, 80);
    EXPECT_EQ(level->currentBuildingCount, 2);
    EXPECT_EQ(level->currentGasStationCount, 1);
    EXPECT_EQ(Globalscript::currentscore, 2 * station.Score) << "both blows left it fallen, and each pays";

    EXPECT_NEAR(runUntil([&] { return !monster->raging(); }), 5, 0.05f);
    EXPECT_EQ(monster->SpeedValues, 15);
}

TEST_F(Monster, InARageOnlyTheFirstTouchOfABuildingHitsAndCounts) {
    open();
    // The counter stops at its target, so 5 leaves room for a second count to show.
    level->BuildingScore = 5;
    const Building& tower = addBuilding(41, {0, 0, 40});
    runFrames(2);
    monster->Sprint();
    runUntil([&] { return !monster->raging(); });
    EXPECT_EQ(tower.hitPoints, 31) << "it leant on the building for seconds";
    EXPECT_EQ(level->currentBuildingCount, 1);
}

TEST_F(Monster, AWallStopsItUntilItSteersAway) {
    open();
    addBlock(tags::kBoundaryWall, {0, 0, 30}, {400, 60, 20});
    runUntil([&] { return monster->SpeedValues == 0; });
    world.use<Input>().keyDown("D");
    // Below -0.5 it has turned more than 120 degrees from z, enough to walk back past its start.
    runUntil([&] { return monster->object().forward().z < -0.5f; });
    world.use<Input>().keyUp("D");
    runUntil([&] { return place().z < -10; });
    EXPECT_EQ(monster->SpeedValues, 12.25f);
}

TEST_F(Monster, FireHitsWhatIsAheadOnceAndSpendsItsCharges) {
    open();
    const Building& tower = addBuilding(100, {0, 0, 45});
    const auto addCar = [&](const char* tag, float z) {
        return Ref<PropsController>(
            smash::addProp(*root, art::carArt(art::Car::Van), tag, smash::Stuff::Car, {{0, 0, z}}));
    };
    const auto car = addCar(tags::kVehicles, 25), helicopter = addCar(tags::kHeli, 30);
    runFrames();

    // There are three charges, so the text counts 2, 1, 0. Each breath takes 10 from the tower,
    // leaving 70, and bars the button until it is over.
    for (int left = 2; left >= 0; --left) {
        input->OnFireBreathButtonClick();
        EXPECT_FALSE(level->fireBreathButton->interactable);
        runUntil([&] { return level->fireBreathButton->interactable; });
        EXPECT_EQ(monster->powerText->text, toText(left));
    }
    EXPECT_LT(place().z, 3);
    EXPECT_EQ(tower.hitPoints, 70);
    EXPECT_FALSE(car);
    EXPECT_EQ(level->currentVehiclesCount, 1);
    EXPECT_TRUE(helicopter->intact());

    const Object& videoFace = level->fireBreathButton->object().child(2);
    EXPECT_TRUE(videoFace.activeSelf());
    input->OnFireBreathButtonClick();
    EXPECT_TRUE(level->NoVideo->activeSelf());
    monster->FirePowerBonus();
    EXPECT_EQ(monster->powerText->text, "1");
    EXPECT_FALSE(videoFace.activeSelf());
}

TEST_F(Monster, ABreathEndsWhateverItInterrupts) {
    open();
    addBuilding(1000);
    runUntil([&] { return monster->AttackingHit; });
    // The first round breathes out of an attack, the second after a rage has been asked for; in
    // both, another rage is asked for during the breath. At 1000 points the building outlasts it
    // all.
    for (const bool rageFirst : {false, true}) {
        if (rageFirst) monster->Sprint();
        runSeconds(0.3f);
        input->OnFireBreathButtonClick();
        runSeconds(0.3f);
        monster->Sprint();
        runUntil([&] { return !monster->fireBreath->object().active(); }, 3);
        EXPECT_EQ(monster->m_Speed, 1);
    }
}

class FakeRunner : public RunnerHost {
public:
    Ref<Object> runner;
    float score = 0;

    void onWake() override { current = this; }
    /// Until the monster is given, its own object, which is small.
    Object& runnerMonster() const override { return runner ? *runner : object(); }
    float sizeSetting() const override { return 0.5f; }
    void addLevelScore(float more) override { score += more; }
};

/// By the length of the monster's scale vector.
class RunnerBulk : public Arena, public testing::WithParamInterface<float> {};

TEST_P(RunnerBulk, ASmallMonsterWalksThroughBuildingsAndABigOneStopsToSmashThem) {
    const bool smashes = GetParam() > 70;
    FakeRunner& host = world.create("Runner").add<FakeRunner>();
    open(kRunnerMode, 1);
    host.runner = monster->object();
    // Equal scales of s make a vector of length s times the root of 3, so the division gives the
    // length asked for: 70 becomes about 40.4 on each axis.
    monster->object().setLocalScale(GetParam() / std::sqrt(3.0f));
    const Building& house = addBuilding(1, {0, 0, 40});
    house.object().setLayer(layers::kBuildings);
    const auto& car =
        smash::addProp(*root, art::carArt(art::Car::Bus), tags::kVehicles, smash::Stuff::Car, {{0, 0, 90}});
    bool attacked = false;
    runUntil([&] {
        // Kept once seen, since the attack may be over by the time the loop ends.
        attacked |= monster->AttackingHit;
        return !house.IsAlive() || place().z > 60;
    });
    // Its front reaches ahead of its pivot by about a third of its bulk.
    EXPECT_EQ(place().z < 30, smashes);
    EXPECT_EQ(attacked, smashes);
    EXPECT_EQ(host.score, smashes ? house.Score : 0);
    runSeconds(4);
    EXPECT_TRUE(car.intact());
}

// The monster must be above 70 to smash, so 70 itself still walks through and 71 does not.
INSTANTIATE_TEST_SUITE_P(Runner, RunnerBulk, testing::Values(70.0f, 71.0f));

TEST_F(Monster, InTheRunnerAGasStationStopsEvenTheSmallestMonster) {
    FakeRunner& host = world.create("Runner").add<FakeRunner>();
    open(kRunnerMode, 1);
    host.runner = monster->object();
    // A scale of 10 has length 17.3, far below the 70 that other buildings ask for. The station's
    // near face is at z 20, which stoppedAt must not reach.
    monster->object().setLocalScale(10);
    const Building& station = addBuilding(11, {0, 0, 30}, true);
    runUntil([&] { return monster->AttackingHit; });
    const float stoppedAt = place().z;
    runUntil([&] { return !station.IsAlive(); });
    EXPECT_LT(stoppedAt, 20);
    EXPECT_EQ(host.score, station.Score);
}

} // namespace
} // namespace brontar
