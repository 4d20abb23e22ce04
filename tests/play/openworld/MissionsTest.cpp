/*
 * Takes missions from the offer in a zone through the course to completion, abort or a fall. The
 * helpers follow the order the game needs: the controlled object is put into a zone, the offer is
 * accepted, and the level counts as standing once its abort button can be touched. Courses are
 * then driven by the bot or cut short by placing the car on a point. How far the player got is a
 * stored count per mode, so it carries over to later levels and restarts.
 */
#include "content/scenes/openworld/missions/CoursePlan.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/missions/LevelManager.h"
#include "openworld/zone/ZoneTrigger.h"
#include "platform/kit/Car.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

namespace layout = openworld::layout;

class Missions : public OpenWorldTest {
protected:
    static LevelManager& manager() { return *hub().levelManager; }
    static Object& car() { return hub().carControl->object(); }

    // Moves whatever is controlled, the hero or the vehicle he drives. The mode doubles as the
    // index into the zones, and an index out of range throws.
    void enterZone(int mode) {
        hub().controlled().setPosition(layout::missionZones().at(std::size_t(mode)).position + kUp * 0.3f);
        pass(0.5);
    }
    void waitForLevel() {
        waitUntilTouchable("MainControllerOpenWorld.Abort_Mission");
        pass(0.2);
    }
    void start(int mode) {
        enterZone(mode);
        tap("MainControllerOpenWorld.Start_Mission");
        waitForLevel();
    }
    void putCarOn(const Object& place) {
        hub().carControl->placeAt(place.pose());
        pass(0.2);
    }
    // Expects to begin at the first course, since the standing level is compared with the plans in
    // their order. Next is tapped after the last course too, so a level stands again on return and
    // callers can abort it. A failed ASSERT leaves only this helper; the calling test goes on.
    void driveEveryCourse(int mode) {
        start(mode);
        for (const auto& plan : openworld::coursePlans(mode)) {
            ASSERT_EQ(manager().standingLevel()->name, plan.name);
            ASSERT_EQ(play("autoplay 150")["result"], "won")
                << plan.name << " after the banana at x " << manager().car_position.x << ", z "
                << manager().car_position.z;
            pass(1);
            tap("MainControllerOpenWorld.Btn_Next");
            waitForLevel();
        }
    }
};

TEST_F(Missions, AZoneOffersItsOwnModeUntilThePlayerLeaves) {
    enterZone(kRampMission);
    EXPECT_EQ(textOf("missionText"), "RAMP MISSION");
    // He goes straight from one zone into the other, and the offer has to follow the zone entered
    // last.
    enterZone(kParkingMission);
    EXPECT_EQ(textOf("missionText"), "PARKING MISSION");
    hero().setPosition(layout::dropZone());
    pass(0.5);
    EXPECT_FALSE(onScreen("missionText"));
}

TEST_F(Missions, AZoneRewordsAParkingOfferThatTheTimerOpenedAndForgetsTheZoneOnceAccepted) {
    // Together with the timer that has run out, this opens a parking offer while he stands in no
    // zone. Entering the ramp zone must then change both the text and what the button starts.
    Hub::mode_count = 1;
    hub().AdTimer = hub().Target_AdTime;
    pass(0.2);
    ASSERT_EQ(textOf("missionText"), "PARKING MISSION");
    enterZone(kRampMission);
    EXPECT_EQ(textOf("missionText"), "RAMP MISSION") << "the offer says what its button starts";

    tap("MainControllerOpenWorld.Start_Mission");
    waitForLevel();
    EXPECT_EQ(manager().levels, &manager().RampLevels);
    EXPECT_FALSE(Hub::mission_trigger) << "the zone, switched off, never reports that he left it";
}

TEST_F(Missions, ACompletedLevelIsCountedOnceAndTheCountSurvivesARestart) {
    // The stored count is not the index itself: 6 leads to levelindex 1, while the reported events
    // keep the 6.
    play("pref Mode1level 6");
    start(kParkingMission);
    EXPECT_EQ(manager().levelindex, 1);
    EXPECT_FALSE(onScreen("CarExitBtn") || onScreen("PhonePick") || hub().ZoneController->object().active());

    const Object& finish = *manager().standingLevel()->EndPoint;
    putCarOn(finish);
    // Called once more while the arrival at the finish is already being handled. The count must go
    // from 6 to 7, not to 8.
    manager().Complete_Level(kParkingMission);
    pass(3.5);
    EXPECT_FALSE(hub().CompletePanel->active());
    waitUntil("the stop", [&] { return world().clock().timeScale() == 0; });
    EXPECT_TRUE(hub().CompletePanel->active());
    EXPECT_THAT(journal().entries(Channel::Events), testing::IsSupersetOf({"QRN4_Mode_1_LS_6", "QRN4_Mode_1_LC_6"}));

    // The count is read after the game has ended, so it is the stored value and not one held by
    // the running hub.
    quit();
    EXPECT_EQ(pref("Mode1level"), 7);
}

TEST_F(Missions, NextPressedBeforeTimeStopsStillMovesOn) {
    start(kRampMission);
    putCarOn(*manager().standingLevel()->EndPoint);
    waitUntil("the panel", [] { return hub().CompletePanel->active(); });
    // Called directly as soon as the panel opens, before the clock is stopped. If the stop still
    // to come were carried out, the next level would stand frozen, hence the check of the time
    // scale.
    hub().Btn_Next();
    waitForLevel();
    EXPECT_EQ(manager().levelindex, 1);
    EXPECT_EQ(world().clock().timeScale(), 1);
    EXPECT_TRUE(manager().RampLevels[1].Level->active());
}

TEST_F(Missions, AFallLeadsBackToTheStartOrToWhereTheLastBananaWasTaken) {
    start(kRampMission);
    const LevelsData& level = *manager().standingLevel();
    // Drops the car 15 m further along the world's forward axis and waits until it is back within
    // 0.5 m of the given point. The check after one more second makes sure that it stays there and
    // does not fall again.
    const auto fallOffBackTo = [&](Vec3 back) {
        hub().carControl->placeAt({car().position() + kForward * 15.0f});
        waitUntil(
            "the car put back", [&] { return distance(car().position(), back) < 0.5f; }, 3);
        const Json shown = play("frames 2\nui");
        for (const auto& widget : shown["widgets"])
            EXPECT_EQ(widget.value("text", "").find("Try again"), std::string::npos) << "a fall is put right silently";
        pass(1);
        EXPECT_LT(distance(car().position(), back), 0.5f);
    };
    const Object& pointedAt = *hub().carArrow->get<ArrowController>()->target;
    const Vec3 pointAt = pointedAt.position();
    fallOffBackTo(level.StartPoint->position());

    // The car's speed and the banana spawner's debug rows change by themselves.
    const auto shownTexts = [&] {
        std::vector<std::string> texts;
        const Json shown = play("ui");
        for (const auto& widget : shown["widgets"])
            if (widget.contains("text") && widget["name"] != "CarSpeedText" && widget["name"] != "Row")
                texts.push_back(widget["name"].get<std::string>() + ": " + widget["text"].get<std::string>());
        return texts;
    };
    const std::vector<std::string> before = shownTexts();
    // The car takes the banana from 3 m to its side. The fall must then lead back to this place,
    // where the car was, and not to the banana's own position.
    const Pose beside{level.CheckPoints[0]->pointToWorld({3, 0, 0}), level.CheckPoints[0]->rotation()};
    hub().carControl->placeAt(beside);
    pass(0.2);
    EXPECT_FALSE(level.CheckPoints[0]->active());
    EXPECT_EQ(shownTexts(), before) << "no count of the bananas";
    fallOffBackTo(beside.position);
    EXPECT_EQ(pointedAt.position(), pointAt) << "the arrow keeps to its one target";

    // Played again, the level keeps what was taken, and a fall leads back to its start.
    tap("MainControllerOpenWorld.Abort_Mission");
    pass(2);
    start(kRampMission);
    ASSERT_EQ(manager().standingLevel(), &level);
    EXPECT_FALSE(level.CheckPoints[0]->active());
    fallOffBackTo(level.StartPoint->position());
}

TEST_F(Missions, ResumingAMissionBringsBackTheMap) {
    start(kParkingMission);
    EXPECT_FALSE(hub().Map->active());
    tap("MainControllerOpenWorld.DailoguePause");
    tap("MainControllerOpenWorld.Resume_btn");
    EXPECT_TRUE(hub().Map->active());
}

TEST_F(Missions, AnAbortLeadsHomeAndLeavesAHarmlessCourseThatTheOtherKindDoesNotMeet) {
    start(kRampMission);
    const LevelsData& aborted = *manager().standingLevel();
    tap("MainControllerOpenWorld.Abort_Mission");
    pass(2);
    EXPECT_LT(distance(car().position(), hub().HomeLocation->position()), 1);
    EXPECT_TRUE(canTouch("CarExitBtn") && canTouch("PhonePick") && hub().ZoneController->object().active());

    // The aborted course still stands, so the car can be put on its finish, but the level must not
    // complete. The wait of 5 leaves time for a late panel.
    putCarOn(*aborted.EndPoint);
    pass(5);
    EXPECT_FALSE(hub().CompletePanel->active());

    start(kParkingMission);
    // The ramp course is still active while the bot drives the parking course, so the win shows
    // that the two do not overlap on its way.
    EXPECT_TRUE(aborted.Level->active());
    EXPECT_EQ(play("autoplay 150")["result"], "won") << "the ramp course left standing is out of the way";
}

TEST_F(Missions, AcceptedOnFootItGetsTheVehicleLastInReachUnlessThatWouldFly) {
    struct Case {
        const char* parked;
        bool named, wrecked;
        const char* driven;
    };
    // RedCar and Tank01 are driven as parked. A helicopter, a car without a name and a wreck each
    // lead to the WhiteCar instead.
    for (const Case& test : {Case{"RedCar", true, false, "RedCar"}, Case{"Tank01", true, false, "Tank01"},
                             Case{"Heli01", true, false, "WhiteCar"}, Case{"Heli02", true, false, "WhiteCar"},
                             Case{"RedCar", false, false, "WhiteCar"}, Case{"RedCar", true, true, "WhiteCar"}}) {
        SCOPED_TRACE(std::string(test.parked) + (test.named ? "" : " without a name") +
                     (test.wrecked ? ", wrecked" : ""));
        goToOpenGround();
        const Ref<Object> lastInReach = parkBeside(test.parked);
        if (!test.named) lastInReach->get<CarNames>()->CarName.clear();
        pass(0.5);
        ASSERT_EQ(hub().triggeredCar, lastInReach);
        enterZone(kRampMission);
        // The wrecking comes after he has been moved to the zone and takes triggeredCar2 as well,
        // so the WhiteCar must be given even when both known vehicles are wrecked.
        if (test.wrecked)
            for (const auto& vehicle : {lastInReach, hub().triggeredCar2}) vehicle->get<DamageManager>()->Dead();
        start(kRampMission);
        EXPECT_EQ(car().name, std::string(test.driven) + "(Clone)");
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
        getOut();
        // The parked vehicle may be gone by now, so the Ref is asked first.
        if (lastInReach) lastInReach->destroy();
    }
}

TEST_F(Missions, TheMissionCarComesBackAfterItWasDrivenIntoThePortal) {
    waitUntil(
        "the portal", [&] { return bool(world().findByName("Portal")); }, 45);
    const Object& parked = *hub().triggeredCar2;
    hero().setPose({parked.position() + parked.right() * 2.6f, parked.rotation()});
    getIn();
    ASSERT_EQ(hub().controlled().name, "WhiteCar(Clone)");
    hub().carControl->placeAt(world().findByName("Portal")->pose());
    waitUntil(
        "the monster", [] { return hub().BrontorMode->active(); }, 15);
    // Ends the monster mode directly rather than waiting for its death. He is then on foot with no
    // driven car, and the parked original is still switched off, so starting a mission has to
    // bring the car back.
    hub().BackToOpenWorld();
    waitUntilTouchable("PhonePick", 15);
    ASSERT_FALSE(parked.active() || hub().carControl);
    start(kRampMission);
    EXPECT_EQ(car().name, "WhiteCar(Clone)");
}

TEST_F(Missions, SweepTheBotDrivesEveryRampCourse) { driveEveryCourse(kRampMission); }

TEST_F(Missions, SweepTheBotDrivesEveryParkingCourse) { driveEveryCourse(kParkingMission); }

TEST_F(Missions, SweepEveryCourseCanBeDrivenInATank) {
    goToOpenGround();
    parkBeside("Tank02");
    getIn();
    // He gets in only once. An abort leaves him in the tank, which then carries him into the
    // second zone.
    for (const int mode : {kRampMission, kParkingMission}) {
        driveEveryCourse(mode);
        EXPECT_EQ(car().name, "Tank02(Clone)");
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
    }
}

// Checks the plans as plain data, without starting the game. Both edges of each station are tested
// against half the ground's size, since courses are laid out around its centre: on a ground 200 m
// wide, an edge at x 99 passes and one at 100 fails. Every edge must also lie above height 0.
TEST(CoursePlans, KeepWithinTheGroundOfTheirKind) {
    for (const int mode : {kRampMission, kParkingMission})
        for (const Vec2 reach = layout::sizeOf(layout::courseGround(mode)) / 2.0f;
             const auto& plan : openworld::coursePlans(mode))
            for (const auto& station : plan.stations)
                for (const Vec3& edge : {station.across(-station.width / 2), station.across(station.width / 2)})
                    ASSERT_TRUE(std::abs(edge.x) < reach.x && std::abs(edge.z) < reach.y && edge.y > 0) << plan.name;
}

} // namespace
} // namespace brontar
