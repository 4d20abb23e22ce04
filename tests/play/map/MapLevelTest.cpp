/*
 * Plays single map levels through the real scene and checks steering, fighting, charges, the army,
 * the result window and its pay. A level runs in two stages that the helpers can cut short:
 * finishTasks fills the task counters, which brings the army, and wreckArmy then destroys it,
 * which brings the result. The order is fixed, since before the army arrives there are no enemies
 * to wreck. Tests read the static LevelDataClasss and the save, through saved() while playing and
 * onDisk() for what has been written out. Many switch the controls off with startStanding, so that
 * distances and contacts are set by the test and not by the run.
 */
#include "MapTest.h"

#include "content/art/MonsterFlair.h"
#include "content/scenes/map/Scale.h"

#include "maplevels/ChestAssets/LootboxSpawner.h"
#include "maplevels/GamesManager.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/Enemies.h"
#include "maplevels/monster/FireBreaths.h"
#include "maplevels/monster/LandingsPlatform.h"
#include "maplevels/monster/PlayerUserControls.h"
#include "maplevels/monster/UtilityControllers.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "maplevels/ui/UITimerControllers.h"
#include "platform/animation/Tweens.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {
namespace {

using Type = LevelTasksTypes;

/// Past the spacing that the ads layer keeps after it starts.
constexpr double kPastTheAdSpacing = 16;

class MapLevelTest : public MapTest {
protected:
    /// The monster then stays where it is put.
    void startStanding(const std::string& level) {
        play("start map " + level);
        monster().object().get<PlayerUserControls>()->setEnabled(false);
    }
    /// Runs into a building of that strength that stands alone before the monster.
    BuildingsController& runIntoBuilding(float hitPoints) {
        play("start map 4\nwait 1");
        BuildingsController& building = *world().first<BuildingsController>();
        // Strength is set before the building is moved into the path, so the first contact already
        // meets it.
        building.hitPoints = hitPoints;
        building.object().setPosition(monster().object().position() + kForward * 2.0f);
        waitUntil(
            "the attack", [&] { return !monster().m_collidedWith.empty(); }, 2);
        return building;
    }
    void finishTasks() {
        // Reports crashes one at a time until the count for the current difficulty is reached. A
        // task that is already full, or that asks for 0, gets no report.
        for (const LevelTasks& task : playedLevel().tasks)
            while (levels().stats[task.type] < task.countIn(LevelDataClasss::levelMode)) levels().OnCrashed(task.type);
        // Gives the level a chance to notice the full counters and bring in the army, which
        // callers look for straight afterwards.
        play("frames 2");
    }
    // Hits each enemy present once. With no army yet the loop does nothing, and an enemy hit a
    // second time is not counted again.
    void wreckArmy() {
        for (const auto& enemy : world().all<Enemies>()) enemy->object().get<UtilityControllers>()->HandleUpdate(kZero);
    }
    void winAtOnce() {
        finishTasks();
        wreckArmy();
        waitUntil(
            "the result", [&] { return canTouch("x2Button"); }, 5);
    }
    // Measures the straight line between start and end, not the path, so a turn during the wait
    // would shorten the result.
    float distanceRunIn(float seconds) {
        const Vec3 from = monster().object().position();
        wait(seconds);
        return distance(from, monster().object().position());
    }
    void collectChest() {
        // Holds on to this chest by its own reference, so a later spawn cannot change which one is
        // approached.
        const Ref<Object> chest = LootboxSpawner::instance->lastSpawnedChest;
        // The marker turns on when the chest is down; before that the monster would be placed
        // beside a chest still in the air.
        waitUntil(
            "the landing", [&] { return chest->findChild("Marker")->active(); }, 10);
        monster().object().setPosition(flat(chest->position()) + kRight * 0.5f);
        tap("lootboxButton", 1);
    }
};

TEST_F(MapLevelTest, ButtonsKeysAndSwipesSteerButAShortTapDoesNot) {
    // The second number is the expected side: -1 left, 1 right, 0 no turn. The last two rows
    // expect 0, one because three frames are too short a press, the other because the monster does
    // not turn while it breathes fire.
    const std::pair<const char*, int> cases[] = {
        {"press leftButton\nwait 0.4\nrelease leftButton", -1},
        {"key D down\nwait 0.4\nkey D up", 1},
        {"touch 1 down 600 400\nframes 1\ntouch 1 move 640 400\nframes 1\ntouch 1 move 680 400\nframes 1\ntouch 1 up "
         "680 400",
         1},
        {"press rightButton\nframes 3\nrelease rightButton", 0},
        {"tap fireBreathButton\npress rightButton\nwait 1\nrelease rightButton", 0}};
    for (const auto& [commands, side] : cases) {
        play("start map 4\nwait 1");
        const float before = yawOf(monster().object().forward());
        play(std::string(commands) + "\nframes 2");
        const float turned = angleDelta(before, yawOf(monster().object().forward()));
        // The two comparisons subtract to a sign with a dead band of 4: a turn of 10 gives 1 - 0 =
        // 1, -10 gives 0 - 1 = -1, and 2 gives 0.
        EXPECT_EQ((turned > 4) - (turned < -4), side) << commands << " turned " << turned;
    }
}

TEST_F(MapLevelTest, ABuildingIsFoughtBlowByBlowCountsOnceAndItsRadiationIsDrawnIn) {
    BuildingsController& building = runIntoBuilding(3);
    waitUntil(
        "the first blow", [&] { return building.hitPoints < 3; }, 2);
    EXPECT_EQ(building.hitPoints, 2);
    // While blows are being struck the monster is held in place.
    EXPECT_LT(distanceRunIn(0.3f), 0.1f);
    waitUntil(
        "the fall", [&] { return !building.IsAlive(); }, 4);
    // A further collision with the fallen building must not raise the count, which the next line
    // expects to be 1.
    monster().HandleRageCollision(building);
    EXPECT_EQ(levels().stats[Type::Buildings], 1);
    EXPECT_GT(distanceRunIn(1), 1.5f);
    wait(1);
    // The amount drawn in may be 2, 3 or 4, so the label is compared with the counter and not with
    // a fixed number.
    EXPECT_THAT(LevelDataClasss::radCollected, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_EQ(textOf("coinsText"), toText(LevelDataClasss::radCollected));
}

TEST_F(MapLevelTest, RageBegunInAnAttackWrecksTheBuildingAndSetsTheMonsterRunning) {
    // An ordinary blow takes one point, so 9 points could not be gone after two frames unless rage
    // wrecked the building outright.
    BuildingsController& building = runIntoBuilding(9);
    play("tap rageButton\nframes 2");
    EXPECT_FALSE(building.IsAlive());
    EXPECT_FALSE(canTouch("fireBreathButton"));
    EXPECT_NEAR(monster().rageTime, 6, 0.1f);
    // Cuts the six seconds of rage short, so that the wait of 0.2 outlasts it and the normal run
    // can be measured.
    monster().rageTime = 0.1f;
    wait(0.2);
    // About 1 unit in 0.4 seconds, or 2.5 a second, with 0.8 to 1.2 accepted.
    EXPECT_NEAR(distanceRunIn(0.4f), 1, 0.2f);
    EXPECT_TRUE(canTouch("fireBreathButton"));
}

TEST_F(MapLevelTest, FireBreathBurnsWhatIsAheadAndThenTheMonsterRunsOn) {
    BuildingsController& building = runIntoBuilding(9);
    play("key E down\nwait 1\nkey E up");
    EXPECT_FALSE(building.IsAlive());
    EXPECT_EQ(saved().firebreathCount, 2);
    // One second with the key held and two measured here make three seconds of standing, though
    // the building is already gone. After 1.6 more, at about 4.6, the run has resumed.
    EXPECT_LT(distanceRunIn(2), 0.1f);
    wait(1.6);
    EXPECT_GT(distanceRunIn(0.5f), 1);
}

TEST_F(MapLevelTest, ClearOfEveryBuildingTheMonsterRunsOnEvenWhileBreathingFire) {
    // So many points outlast the flame, so what frees the monster below is the building being
    // moved away and not its fall.
    BuildingsController& building = runIntoBuilding(1000);
    play("tap fireBreathButton\nwait 0.5");
    EXPECT_LT(distanceRunIn(0.5f), 0.1f);
    building.object().setPosition(building.object().position() + kRight * 40.0f);
    play("frames 2");
    EXPECT_GT(distanceRunIn(0.5f), 0.3f);
    EXPECT_TRUE(monster().fireBreath->object().activeSelf()) << "the flame went out before the run was measured";
}

TEST_F(MapLevelTest, EmptyRageRefillsWhateverTheVideoDoesAndFireBreathOnlyAfterOne) {
    // Both charges start empty, so the first use of either leads to its refill.
    givenSave(R"("rageCount":0,"firebreathCount":0)");
    play("device fill false\nstart map 1\nwait 0.5");
    EXPECT_EQ(textOf("Count"), "+");
    monster().GoRage();
    monster().object().get<PlayerUserControls>()->OnFireBreathsButtonClick();
    wait(1.2);
    // Rage is refilled to 3 although the device had no video to show, while fire breath stays at
    // 0.
    EXPECT_EQ(saved().rageCount, 3);
    EXPECT_EQ(saved().firebreathCount, 0);
    quit();

    // The same save in a new run, this time with a video to be had, so the fire breath refill goes
    // through.
    play("start map 1\ntap fireBreathButton\nwait 0.5");
    const Vec3 before = monster().object().position();
    play("wait 2");
    EXPECT_EQ(monster().object().position(), before) << "it ran on under the video";
    wait(1.5);
    EXPECT_EQ(saved().firebreathCount, 2);
    tap("MoreFire");
    tap("UIWindowWatchRewards.OnWatchClick");
    waitUntil(
        "the window to close", [&] { return !onScreen("windowWatchAD"); }, 5);
    // The watch window adds one charge to the 2 left after the first video, and the result must
    // already be written out.
    EXPECT_EQ(onDisk().firebreathCount, 3);
    EXPECT_GT(distanceRunIn(0.5f), 0);
}

TEST_F(MapLevelTest, TheLaserMonsterShootsBuildingsItHasNotTouched) {
    play("pref selectedplayer 6");
    startStanding("4");
    BuildingsController& building = *world().first<BuildingsController>();
    // With the controls off the monster cannot close the gap of 3 units, so the building has to
    // fall without being touched.
    building.object().setPosition(monster().object().position() + kForward * 3.0f);
    waitUntil(
        "the fall", [&] { return !building.IsAlive(); }, 3);
}

// The display shows the clock, the counters and the task line, and nothing that leads the way or marks a task done.
TEST_F(MapLevelTest, NothingOnTheDisplayOrOverTheArmyShowsTheWayOrMarksADoneTask) {
    startStanding("2");
    wait(1);
    const Object& timer = UITimerControllers::instance->object();
    // Copied before the tasks are done, so a sprite swapped in later would differ from it.
    const ui::Sprite clock = timer.parent()->findChild("Icon")->get<ui::Image>()->sprite;
    EXPECT_FALSE(onScreen("TargetPointer"));
    finishTasks();
    wait(1);
    // Once the army is there, this label stops showing the time and shows enemies wrecked out of
    // enemies sent.
    EXPECT_EQ(textOf("timerText"), "0 / 3");
    EXPECT_EQ(timer.parent()->findChild("Icon")->get<ui::Image>()->sprite, clock);
    EXPECT_FALSE(onScreen("TargetPointer"));
    for (const auto& enemy : world().all<Enemies>()) EXPECT_FALSE(enemy->object().findBelow("Marker"));

    // The counters are hidden once the army comes; shown again, they read green and have no star.
    const auto& counters = UILevelTasksTexts::instance->counters;
    for (const auto& counter : counters) counter->object().setActive(true);
    for (std::size_t i = 0; i < playedLevel().tasks.size(); ++i) {
        // at() throws if there are fewer counters than tasks, which fails the test instead of
        // reading past the end.
        const BuildingsCounterWidgets* counter = counters.at(i).get();
        EXPECT_EQ(counter->raizedCounter->color, kGreen);
        EXPECT_FALSE(counter->imgStar->active());
    }
}

TEST_F(MapLevelTest, CarsTrucksAndHelicoptersStandWhereTheyWerePut) {
    startStanding("4");
    // Keeps each vehicle with a copy of its starting position, for comparison two seconds later.
    std::vector<std::pair<Ref<UtilityControllers>, Vec3>> vehicles;
    for (const auto& utility : world().all<UtilityControllers>())
        if (utility->objectType == Type::Cars || utility->objectType == Type::Trucks ||
            utility->objectType == Type::Helicopters)
            vehicles.emplace_back(utility, utility->object().position());
    // Without a helicopter in the level the loop below would pass and say nothing about
    // helicopters.
    ASSERT_GT(std::ranges::count(vehicles, Type::Helicopters, [](const auto& v) { return v.first->objectType; }), 0);
    wait(2);
    for (const auto& [vehicle, at] : vehicles)
        EXPECT_LT(distance(vehicle->object().position(), at), 1e-3f) << vehicle->object().name;
}

TEST_F(MapLevelTest, ATreeTopplesSilentlyAtATouchAndIsClearedAway) {
    startStanding("2");
    const Ref<TreeController> tree = world().first<TreeController>();
    monster().object().setPosition(flat(tree->object().position()) + kRight * 0.3f);
    wait(1.2);
    // Upright is 0 and lying flat is 90, so past 45 the trunk is well on its way down.
    EXPECT_GT(angleBetween(tree->brokenMesh->up(), kUp), 45);
    EXPECT_FALSE(journal().mentions(Channel::Sounds, "Wood_Crash"));
    wait(1);
    // The reference turns false once its object is destroyed, about 2.2 seconds after the touch.
    EXPECT_FALSE(tree);
}

TEST_F(MapLevelTest, InTheHarbourTheMonsterWadesAndClimbsBackOntoTheQuay) {
    startStanding("7");
    const Object& body = world().first<art::MonsterFlair>()->object();
    // Wading lowers the body and not the monster's own position, so the depth is the difference of
    // the two heights. It is worked out anew at each call and is 0 on the street.
    const auto sunk = [&] { return monster().object().position().y - body.position().y; };
    const Vec3 street = monster().object().position();
    const auto utilities = world().all<UtilityControllers>();
    const auto boat =
        std::ranges::find(utilities, Type::Boats, [](const auto& utility) { return utility->objectType; });
    // Stops the test here if the level has no boat, since the end iterator must not be
    // dereferenced below.
    ASSERT_NE(boat, utilities.end());
    monster().object().setPosition(flat((*boat)->object().position()) + kRight * 0.5f);
    wait(1);
    EXPECT_GT(sunk(), 0.15f * kMonsterHeight) << "its legs are in the water";
    monster().object().setPosition(street);
    wait(1);
    EXPECT_NEAR(sunk(), 0, 1e-4f);
}

TEST_F(MapLevelTest, WhenTimeRunsOutTheArmyComesAndOnlyItStillCounts) {
    startStanding("2");
    // Leaves about 21.5 seconds on the clock, just before the ticking begins. The wait of 23
    // further down then ends about 1.5 seconds after time has run out.
    wait(playedLevel().levelTime - 21.5);
    EXPECT_FALSE(journal().mentions(Channel::Sounds, "ClockTick"));
    EXPECT_TRUE(world().all<Enemies>().empty());
    wait(23);
    EXPECT_TRUE(journal().mentions(Channel::Sounds, "ClockTick"));
    EXPECT_EQ(textOf("infoText"), "WARNING! ARMY ARRIVES!");
    EXPECT_EQ(textOf("timerText"), "0 / 3");
    // A building hit after the army's arrival must leave its counter at 0.
    world().first<BuildingsController>()->HandleUpdate(10, kZero);
    EXPECT_EQ(levels().stats[Type::Buildings], 0);

    wreckArmy();
    // The second round strikes enemies that are already wrecked; the label must still read 3 / 3
    // at the end.
    wreckArmy();
    waitUntil(
        "the result", [&] { return canTouch("Continue"); }, 5);
    EXPECT_EQ(textOf("timerText"), "3 / 3");
    EXPECT_EQ(textOf("bonusText"), "All tasks complete bonus: 0");
    // The army earns the one star and its own reward. The unfinished tasks bring neither stars nor
    // the bonus.
    EXPECT_EQ(onDisk().GetStarsCount(), 1);
    EXPECT_EQ(onDisk().coinCount, playedLevel().enemiesTaskReward);
}

TEST_F(MapLevelTest, EachDifficultyBringsItsOwnArmyWhoseDropsLand) {
    for (const auto& [difficulty, vehicles] : {std::pair{"normal", 3}, {"hard1", 5}, {"hard2", 6}}) {
        startStanding(std::string("3 ") + difficulty);
        finishTasks();
        EXPECT_EQ(LevelDataClasss::enemiesCount, vehicles);
        EXPECT_EQ(std::ssize(world().all<Enemies>()), vehicles);
    }
    EXPECT_FALSE(world().all<LandingsPlatform>().empty());
    // The loop leaves the last difficulty, hard2, running, so the landing checks apply to its six
    // vehicles.
    wait(10.5);
    EXPECT_TRUE(world().all<LandingsPlatform>().empty());
    // The lift engines climbed away and stay up there.
    const auto lifted = [](const Ref<Enemies>& enemy) { return bool(enemy->object().findBelow("Engine")); };
    // Half of the six still have an engine above them, while all six vehicles stand at ground
    // height.
    EXPECT_EQ(std::ranges::count_if(world().all<Enemies>(), lifted), 3);
    for (const auto& enemy : world().all<Enemies>()) EXPECT_NEAR(enemy->object().position().y, 0, 0.01f);
}

TEST_F(MapLevelTest, AThrownPickupEndsItsThrowBeforeTheMagnetDrawsItIn) {
    startStanding("1");
    wait(0.5);
    const Vec3 monsterAt = monster().object().position();
    Object& pickup = world().spawn(monster().radiationBonusPrefab, monsterAt + kRight * 1.0f);
    // All the way within the magnet's reach, but clear of the monster.
    const Vec3 landing = monsterAt + kRight * 1.9f;
    const TweenId id = world().use<Tweens>().move(pickup, landing, 1.5f).id();
    wait(1.2);
    // The distance below proves something only while the throw is still going on, so a finished
    // tween ends the test.
    ASSERT_TRUE(world().use<Tweens>().running(id));
    // At an even pace, 1.2 of 1.5 seconds is 0.8 of the way from 1.0 to 1.9, or 1.72 units. A
    // pickup already being drawn in would be nearer than 1.7.
    EXPECT_GT(distance(pickup.position(), monsterAt), 1.7f);
    EXPECT_EQ(LevelDataClasss::radCollected, 0);
    wait(1);
    EXPECT_EQ(LevelDataClasss::radCollected, 1);
}

TEST_F(MapLevelTest, AWreckedEnemyRarelyLeavesChargesThatTheMagnetBringsIn) {
    startStanding("2");
    EXPECT_EQ(std::pair(levels().rageBonusSpawnProbability, levels().firebreathBonusSpawnProbability),
              std::pair(0.01f, 0.005f));
    // After the real chances of 1 and 0.5 percent have been checked, both are made certain so that
    // the drop does not hang on luck.
    levels().rageBonusSpawnProbability = levels().firebreathBonusSpawnProbability = 1;
    finishTasks();
    // Standing this close to one enemy is enough to wreck it, and the other two remain, hence 1 /
    // 3.
    monster().object().setPosition(world().first<Enemies>()->object().position() + kRight * 0.5f);
    wait(2);
    EXPECT_EQ(textOf("timerText"), "1 / 3");
    EXPECT_EQ(std::pair(saved().rageCount, saved().firebreathCount), std::pair(2, 4));
    EXPECT_EQ(textOf("Count"), "2");
}

// The army's line takes the place of the task that was being read, and the lines after that one still follow it.
TEST_F(MapLevelTest, TheTaskLinesThatWereStillToComeFollowTheArmysLine) {
    startStanding("1 hard1");
    finishTasks();
    const ui::Text& line = *UILevelTasksTexts::instance->tasksText;
    waitUntil(
        "the army", [&] { return line.text == "Crash " + toText(LevelDataClasss::enemiesCount) + " enemies!"; }, 2);
    // The second task comes next because the army's line replaced the first. Its count is the
    // hard1 one, as the level was started in that mode.
    const std::string next = "Crash " + toText(playedLevel().tasks[1].countHM1) + " Buildings";
    waitUntil(
        "the next task", [&] { return line.text == next; }, 4);
}

TEST_F(MapLevelTest, ADoneRowAndTheBonusOfAFlawlessRunReadGreenEvenWhenTheyPayNothing) {
    startStanding("2");
    Level& level = playedLevel();
    // The level is held by reference, so these zeros go into the data from which the result is
    // worked out.
    for (LevelTasks& task : level.tasks) task.reward = 0;
    level.enemiesTaskReward = level.allTasksReward = 0;
    finishTasks();
    wreckArmy();
    waitUntil(
        "the result", [&] { return canTouch("Continue"); }, 5);
    const UIIngameWinn& result = *world().first<UIIngameWinn>();
    const auto rows = world().all<UITaskStatsWidget>();
    // One row for each task and one more for the army.
    ASSERT_EQ(rows.size(), level.tasks.size() + 1);
    for (const auto& row : rows) {
        EXPECT_EQ(row->incomeText->text, " 0");
        // The colour follows whether the row is done, not what it pays, so 0 still reads in the
        // done colour.
        EXPECT_EQ(row->incomeText->color, result.doneColor);
    }
    EXPECT_EQ(result.bonusText->color, result.doneColor);
}

TEST_F(MapLevelTest, GunsKillAMonsterThatStandsStillAndItsResultPaysOnce) {
    startStanding("2");
    finishTasks();
    monster().object().setPosition(world().first<Enemies>()->object().position() + kRight * 3.0f);
    waitUntil(
        "the result", [&] { return canTouch("ToMap"); }, 120);
    // Damage after death must neither take the points below 0 nor pay the result again, as the
    // coin check further down would show.
    monster().DoDamage(5);
    EXPECT_EQ(textOf("hpText"), "0/100");
    EXPECT_FALSE(onScreen("Continue"));
    EXPECT_EQ(ui::findWidgets(world(), "taskText").size(), 4u);
    // The three finished tasks pay the same, so the first reward times 3 stands for all of them.
    // The army's reward is missing because the monster died.
    EXPECT_EQ(onDisk().coinCount, 3 * playedLevel().tasks[0].reward + LevelDataClasss::radCollected);
    // The saved levels count from 0, so level(1) is map level 2.
    EXPECT_FALSE(onDisk().level(1).enemyStarEarned);

    tap("UIIngameEnding.LevelRestart");
    wait(1);
    EXPECT_EQ(textOf("hpText"), "100/100");
    EXPECT_FALSE(levels().IsLevelTaskssDone());
}

TEST_F(MapLevelTest, ARunWithNoDifficultyAsksForNoTaskAndPaysOnlyItsRadiation) {
    startStanding("2");
    // Set after the start, so the level itself loads normally and the unknown mode affects what is
    // read from here on. Each task then asks for 0, which counts as done and brings the army with
    // no crash reported.
    LevelDataClasss::levelMode = LevelModeEnums(7);
    EXPECT_TRUE(levels().IsLevelTaskssDone());
    play("frames 2");
    wreckArmy();
    waitUntil(
        "the result", [&] { return canTouch("ToMap"); }, 10);
    EXPECT_TRUE(journal().mentions(Channel::Log, "Bad level mode: 7"));
    EXPECT_EQ(textOf("taskText"), "Crash 0 " + nameOf(playedLevel().tasks[0].type));
    EXPECT_EQ(onDisk().coinCount, LevelDataClasss::radCollected);
    EXPECT_EQ(onDisk().GetStarsCount(), 0);
}

TEST_F(MapLevelTest, LeavingDuringTheWinDelayDoesNotFreezeTheNextRun) {
    startStanding("2");
    finishTasks();
    wreckArmy();
    // pauseMode turns on between the last wreck and the result window, and the restart has to fall
    // inside that gap.
    waitUntil(
        "the delay", [] { return Quaddle::GamesManager::gm->pauseMode; }, 2);
    tap("Pause");
    tap("UIIngameEnding.LevelRestart");
    // Long enough for a delay left over from the first run to come due and stop the new one, if it
    // had survived the restart.
    wait(2);
    EXPECT_GT(distanceRunIn(0.3f), 0.3f);
}

TEST_F(MapLevelTest, AVideoDoublesThePayAndContinueUnlocksTheNextLevelOrEndsOnTheMap) {
    startStanding("11 hard1");
    winAtOnce();
    const int total = onDisk().coinCount;
    // Three equal task rewards, the army's and the bonus for doing everything, all at hard1 rates.
    // Standing still, the monster gathers no radiation to add.
    EXPECT_EQ(total, 3 * playedLevel().tasks[0].rewardHM1 + playedLevel().enemiesTaskRewardHM1 +
                         playedLevel().allTasksRewardHM1);
    // Three tasks and the army give four stars, stored under index 10 for level 11.
    EXPECT_EQ(onDisk().level(10).starsIn(LevelModeEnums::hard1, 3), 4);
    EXPECT_EQ(onDisk().GetStarsCount(), 4);
    tap("x2Button");
    wait(3);
    EXPECT_EQ(textOf("totalText"), "Total: " + toText(2 * total));
    EXPECT_EQ(onDisk().coinCount, 2 * total);
    EXPECT_FALSE(canTouch("x2Button"));

    tap("Continue");
    waitForScene("MapLevel12");
    EXPECT_TRUE(onDisk().level(11).unlocked);
    winAtOnce();
    tap("Continue");
    // After level 12 there is no next level, so Continue leads to the map.
    waitForScene("MenuMap");
}

TEST_F(MapLevelTest, TheX2ButtonIsABreakAndOnlyOnceThatHasClosedTheVideoThatDoublesThePay) {
    startStanding("2");
    // A break ad is held back until this spacing has passed, and the test needs one to come before
    // the video.
    wait(kPastTheAdSpacing);
    winAtOnce();
    const int total = onDisk().coinCount;
    // Empties the record, so the list taken below holds just what the x2 button set off.
    journal().take(Channel::Ads);
    tap("x2Button");
    wait(4);
    std::vector<std::string> fullScreen = journal().take(Channel::Ads);
    // Banners may be logged at any moment and would upset the exact order compared below.
    std::erase(fullScreen, "banner");
    EXPECT_THAT(fullScreen, testing::ElementsAre("interstitial", "rewarded"));
    EXPECT_EQ(onDisk().coinCount, 2 * total);
    EXPECT_EQ(textOf("totalText"), "Total: " + toText(2 * total));
}

TEST_F(MapLevelTest, ALastChargeSpentOffersItsRefillBeforeTheFireBreathHasRunOut) {
    for (const int charges : {1, 2}) {
        givenSave(R"("firebreathCount":)" + toText(charges));
        startStanding("2");
        tap("fireBreathButton");
        waitUntil(
            "the flame to go out", [&] { return !monster().fireBreath->object().active(); }, 5);
        // The flame goes out before the breath's time is up, and the second tap has to land in
        // that gap.
        ASSERT_GT(monster().firebreathTime, 0);
        journal().take(Channel::Ads);
        tap("fireBreathButton");
        wait(2);
        const bool offered = charges == 1;
        EXPECT_EQ(journal().mentions(Channel::Ads, "rewarded"), offered) << charges;
        // From 1 charge, the first tap leaves 0, so the second offers the video and the count ends
        // at 2. From 2, the first tap leaves 1 and the second changes nothing.
        EXPECT_EQ(saved().firebreathCount, offered ? 2 : 1) << charges;
        EXPECT_FALSE(monster().fireBreath->object().active()) << charges;
        quit();
    }
}

TEST_F(MapLevelTest, ALootboxPaysAfterItsVideo) {
    startStanding("2");
    collectChest();
    tap("UIIngameOpenLootbox.OnWatchClick");
    tap("UIIngameOpenLootbox.OnCollect");
    // The box holds one of two rewards: 300 coins with the 3 charges untouched, or 2 more charges,
    // making 5, and no coins.
    EXPECT_THAT(std::pair(onDisk().coinCount, onDisk().firebreathCount),
                testing::AnyOf(std::pair(300, 3), std::pair(0, 5)));
    play("frames 2");
    EXPECT_FALSE(onScreen("windowCollect")) << "the reward is told by no message";
    EXPECT_EQ(play("state")["timeScale"], 1);
    // The reference is empty once the opened chest is gone, so it becomes true again only through
    // a new spawn.
    waitUntil(
        "another chest", [] { return bool(LootboxSpawner::instance->lastSpawnedChest); }, 45);
}

TEST_F(MapLevelTest, WithoutAVideoNothingIsPaidAndNoWindowIsLeftWithoutAWayOut) {
    // With no video to be had, each offer below ends in a notice that NoAdOk closes, and play must
    // then go on.
    play("device fill false");
    startStanding("2");
    collectChest();
    tap("UIIngameOpenLootbox.OnWatchClick");
    tap("NoAdOk");
    tap("Continue");
    tap("MoreFire");
    tap("UIWindowWatchRewards.OnWatchClick");
    tap("NoAdOk");
    waitUntil("the controls", [&] { return canTouch("Pause"); });
    // Still the starting values: no coins, and the 3 charges of a new save.
    EXPECT_EQ(std::pair(saved().coinCount, saved().firebreathCount), std::pair(0, 3));

    winAtOnce();
    const int total = saved().coinCount;
    tap("x2Button");
    tap("NoAdOk");
    // Leaves time for a doubling that came late to show up in the total.
    wait(2);
    EXPECT_EQ(textOf("totalText"), "Total: " + toText(total));
    tap("ToMap");
    EXPECT_EQ(onDisk().coinCount, total);
}

} // namespace
} // namespace brontar::maplevels
