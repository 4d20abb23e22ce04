#include "content/scenes/openworld/missions/CoursePlan.h"
#include "openworld/combat/DamageManager.h"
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
    enterZone(kParkingMission);
    EXPECT_EQ(textOf("missionText"), "PARKING MISSION");
    hero().setPosition(layout::dropZone());
    pass(0.5);
    EXPECT_FALSE(onScreen("missionText"));
}

TEST_F(Missions, ACompletedLevelIsCountedOnceAndTheCountSurvivesARestart) {
    play("pref Mode1level 6");
    start(kParkingMission);
    EXPECT_EQ(manager().levelindex, 1);
    EXPECT_FALSE(onScreen("CarExitBtn") || onScreen("PhonePick") || hub().ZoneController->object().active());

    const Object& finish = *manager().standingLevel()->EndPoint;
    putCarOn(finish);
    manager().Complete_Level(kParkingMission);
    pass(3.5);
    EXPECT_FALSE(hub().CompletePanel->active());
    waitUntil("the stop", [&] { return world().clock().timeScale() == 0; });
    EXPECT_TRUE(hub().CompletePanel->active());
    EXPECT_THAT(journal().entries(Channel::Events), testing::IsSupersetOf({"QRN4_Mode_1_LS_6", "QRN4_Mode_1_LC_6"}));

    quit();
    EXPECT_EQ(pref("Mode1level"), 7);
}

TEST_F(Missions, NextPressedBeforeTimeStopsStillMovesOn) {
    start(kRampMission);
    putCarOn(*manager().standingLevel()->EndPoint);
    waitUntil("the panel", [] { return hub().CompletePanel->active(); });
    hub().Btn_Next();
    waitForLevel();
    EXPECT_EQ(manager().levelindex, 1);
    EXPECT_EQ(world().clock().timeScale(), 1);
    EXPECT_TRUE(manager().RampLevels[1].Level->active());
}

TEST_F(Missions, AFallLeadsBackToTheStartOrToWhereTheLastBananaWasTaken) {
    start(kRampMission);
    const LevelsData& level = *manager().standingLevel();
    const auto fallOff = [&] {
        hub().carControl->placeAt({car().position() + kForward * 15.0f});
        pass(2);
    };
    fallOff();
    EXPECT_LT(distance(car().position(), level.StartPoint->position()), 0.5f);

    const Pose beside{level.CheckPoints[0]->pointToWorld({3, 0, 0}), level.CheckPoints[0]->rotation()};
    hub().carControl->placeAt(beside);
    pass(0.2);
    EXPECT_FALSE(level.CheckPoints[0]->active());
    fallOff();
    EXPECT_LT(distance(car().position(), beside.position), 0.5f);
}

TEST_F(Missions, AnAbortLeadsHomeAndLeavesAHarmlessCourseUntilTheNextStart) {
    start(kRampMission);
    const LevelsData& aborted = *manager().standingLevel();
    tap("MainControllerOpenWorld.Abort_Mission");
    pass(2);
    EXPECT_LT(distance(car().position(), hub().HomeLocation->position()), 1);
    EXPECT_TRUE(canTouch("CarExitBtn") && canTouch("PhonePick") && hub().ZoneController->object().active());

    putCarOn(*aborted.EndPoint);
    pass(5);
    EXPECT_FALSE(hub().CompletePanel->active());

    start(kParkingMission);
    EXPECT_FALSE(aborted.Level->active());
}

TEST_F(Missions, AcceptedOnFootItGetsTheMissionCarWhateverWasLastInReach) {
    for (const bool wrecked : {false, true}) {
        goToOpenGround();
        const Ref<Object> lastInReach = parkBeside(wrecked ? "RedCar" : "Heli02");
        pass(0.5);
        ASSERT_EQ(hub().triggeredCar, lastInReach);
        enterZone(kRampMission);
        if (wrecked)
            for (const auto& vehicle : {lastInReach, hub().triggeredCar2}) vehicle->get<DamageManager>()->Dead();
        start(kRampMission);
        EXPECT_EQ(car().name, "WhiteCar(Clone)");
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
        getOut();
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
    for (const int mode : {kRampMission, kParkingMission}) {
        driveEveryCourse(mode);
        EXPECT_EQ(car().name, "Tank02(Clone)");
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
    }
}

TEST(CoursePlans, KeepWithinTheCourseGround) {
    const Vec2 reach = layout::sizeOf(layout::kCourseGround) / 2.0f;
    for (const int mode : {kRampMission, kParkingMission})
        for (const auto& plan : openworld::coursePlans(mode))
            for (const auto& station : plan.stations)
                for (const Vec3& edge : {station.across(-station.width / 2), station.across(station.width / 2)})
                    ASSERT_TRUE(std::abs(edge.x) < reach.x && std::abs(edge.z) < reach.y && edge.y > 0) << plan.name;
}

} // namespace
} // namespace brontar
