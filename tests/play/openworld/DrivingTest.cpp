/*
 * Plays the ground vehicles from the player's side: taps and scripted presses go in, and the state
 * of the hub, the controlled object and the targets is read back. The fixture first moves the hero
 * to open ground; most tests then park a vehicle beside him and get in. From there a "(Clone)"
 * copy is driven while the hero and the parked original are inactive. Getting out destroys the
 * copy and brings both back, so a reference to the copy is good only until then, while one to the
 * original outlasts the drive. A hand-over takes game time, and several tests step the clock into
 * the middle of one.
 */
#include "openworld/combat/DamageManager.h"
#include "openworld/hub/Scenery.h"
#include "openworld/onfoot/NPCHealthManager.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/vehicles/CarInteractionScripts.h"
#include "platform/kit/Car.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/Building.h"
#include "support/OpenWorldTest.h"

#include <numeric>

namespace brontar {
namespace {

class Driving : public OpenWorldTest {
protected:
    void SetUp() override {
        OpenWorldTest::SetUp();
        goToOpenGround();
    }
    // Measures from whatever is controlled at the moment of the call, so the same distance counts
    // from the hero on foot or from the vehicle he sits in.
    Object& parkAhead(float metres, float toTheRight = 0) {
        const Object& from = hub().controlled();
        return park("GreenCar", {from.position() + from.forward() * metres + from.right() * toTheRight});
    }
    // The component is used without a check, so the vehicle must carry a DamageManager.
    static bool wrecked(const Object& vehicle) { return vehicle.get<DamageManager>()->wrecked(); }
};

class EveryGroundVehicle : public Driving, public testing::WithParamInterface<const char*> {};

TEST_P(EveryGroundVehicle, IsEnteredFiredDrivenAndLeft) {
    const Object& parked = parkBeside(GetParam());
    const Vec3 start = parked.position();
    getIn();
    // The rest treats the controlled object as a vehicle, so the test stops here if the hand-over
    // failed.
    ASSERT_TRUE(Hub::incar);
    EXPECT_EQ(hub().controlled().name, std::string(GetParam()) + "(Clone)");
    EXPECT_FALSE(hero().active() || parked.active());
    EXPECT_EQ(hub().TrafficMid->parent(), &hub().controlled());

    const Object& shot = parkAhead(25);
    play("press Fire\nwait 1.5\nrelease Fire");
    EXPECT_TRUE(wrecked(shot));
    // This target stands 5 m to the right, not in line behind the first, so the rocket has to
    // wreck a car that is not dead ahead.
    const Object& blasted = parkAhead(35, 5);
    play("tap Rocket\nwait 1.5");
    EXPECT_TRUE(wrecked(blasted));

    play("press Accelerate");
    waitUntil(
        "100 m", [&] { return distance(hub().controlled().position(), start) > 100; }, 12);
    // The pattern needs two digits or more without a leading zero, so it takes 10 KMH and up; 0 or
    // 9 would fail.
    EXPECT_THAT(textOf("CarSpeedText"), testing::MatchesRegex("[1-9][0-9]+ KMH"));
    play("release Accelerate");

    getOut();
    EXPECT_FALSE(Hub::incar || hub().carControl || onScreen("Accelerate"));
    ASSERT_TRUE(hero().active() && parked.active());
    // The original was never driven, yet it must come back active where the copy was left, over
    // 100 m from where it was parked.
    EXPECT_GT(distance(parked.position(), start), 100);
    EXPECT_EQ(hub().TrafficMid->parent(), &hero());
    waitUntilTouchable("CarEnterBtn");
}

INSTANTIATE_TEST_SUITE_P(, EveryGroundVehicle,
                         testing::Values("PolicCar01", "RedCar", "BlueCar02", "YellowCar", "WhiteCar", "GreenCar",
                                         "BlackCar", "Tank01", "Tank02"));

// Compares only the fraction of a turn, because the offset may wrap: from 0.9 to 0.2 is -0.7, and
// taking away its floor of -1 gives 0.3, which fits 3 m. This holds only while the tank covers
// less than 10 m between the two readings, hence the short wait of 0.2.
TEST_F(Driving, ATanksTrackScrollsATenthOfATurnForEachMetre) {
    parkBeside("Tank01");
    getIn();
    play("press Accelerate\nwait 2");
    const TankChainAnimation& track = *hub().controlled().getInChildren<TankChainAnimation>();
    // No time passes between reading the position and the offset, so both belong to the same
    // moment. The track is held by reference and gives its new offset after the wait.
    const Vec3 from = hub().controlled().position();
    const float offset = track.leftOffset;
    play("wait 0.2");
    const float metres = distance(hub().controlled().position(), from), turned = track.leftOffset - offset;
    ASSERT_GT(metres, 1);
    EXPECT_NEAR(turned - std::floor(turned), 0.1f * metres, 0.02f);
}

TEST_F(Driving, ACarRunsThroughABystanderWhoStandsAtTheSights) {
    parkBeside("RedCar");
    getIn();
    const Object& car = hub().controlled();
    const Ref<NPCHealthManager> bystander = world().first<NPCHealthManager>();
    bystander->object().setPosition(car.position() + car.forward() * 12.0f);
    play("press Accelerate\nwait 3\nrelease Accelerate");
    // Shows that the car is over 2 m beyond him, measured along its own heading. He stood 12 m
    // ahead, so it must have covered more than 14 m. Without this, a car that stopped short would
    // let the last check pass for nothing.
    ASSERT_GT(dot(car.position() - bystander->object().position(), car.forward()), 2) << "the car went by him";
    EXPECT_FALSE(bystander->Dead);
}

TEST_F(Driving, ASecondPressDuringAHandOverIsIgnored) {
    parkBeside("RedCar");
    tap("CarEnterBtn");
    pass(1);
    EXPECT_TRUE(hub().CarEnterBtn->active()) << "it goes at the hand-over, not at the press";
    // Both functions are called directly, past the buttons, while the first hand-over still runs.
    // A second entry that got through would show as a second "PlayerCar", and an exit that got
    // through would leave Hub::incar false.
    CarInteractionScripts::instance->CarEnterFunc();
    hub().CarOutFunc();
    pass(5);
    EXPECT_TRUE(Hub::incar);
    EXPECT_FALSE(hub().CarEnterBtn->active());
    EXPECT_EQ(world().allWithTag("PlayerCar").size(), 1);

    tap("CarExitBtn");
    pass(1.5);
    // The way out must be over 2.7 after the tap (1.5 + 1.2), although this second call comes only
    // 1.2 before the check.
    hub().CarOutFunc();
    pass(1.2);
    EXPECT_TRUE(hero().active());
    EXPECT_FALSE(hub().handingOver);
}

// The two passes depend on each other. The first starts on foot, parks a car and interrupts the
// way in; aborting the mission leaves him in the car, so the second parks nothing and interrupts
// the way out.
TEST_F(Driving, AMissionAcceptedDuringAHandOverGetsTheCarInReach) {
    for (const std::string button : {"CarEnterBtn", "CarExitBtn"}) {
        SCOPED_TRACE(button);
        if (!Hub::incar) parkBeside("RedCar");
        // Null on the first pass. On the second it is a Ref and not a plain reference, since the
        // copy is destroyed on the way and a Ref can still be asked whether its object exists.
        const Ref<Object> driven = Hub::incar ? Ref(hub().controlled()) : nullptr;
        tap(button);
        pass(1);
        hub().Start_Mission();
        pass(1.2);
        if (driven) {
            // The way out is finished before the mission's way in.
            EXPECT_FALSE(driven);
            EXPECT_TRUE(hero().active() && hub().handingOver);
        }
        pass(5);
        ASSERT_TRUE(Hub::incar && hub().carControl);
        EXPECT_EQ(hub().controlled().name, "RedCar(Clone)");
        EXPECT_EQ(world().allWithTag("PlayerCar").size(), 1);
        EXPECT_FALSE(hero().active() || hub().handingOver);
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
    }
}

TEST_F(Driving, GettingOutLeavesHimAtTheDoorFacingAsBefore) {
    const Extent walls = world().first<Building>()->object().getInChildren<Collider>()->bounds();
    struct Case {
        const char* vehicle;
        bool doorToAWall;
    };
    for (const Case test : {Case{"RedCar", false}, Case{"Heli01", false}, Case{"RedCar", true}}) {
        SCOPED_TRACE(std::string(test.vehicle) + (test.doorToAWall ? " with its door to a wall" : ""));
        // The car stands 1.3 m out from the wall's low x side and the hero another 2.6 m out, 3.9
        // m from the bricks. The half turn given to the car below brings its left side to the
        // wall.
        const Vec3 byTheWall{walls.low.x - 1.3f, 0.3f, walls.centre().z};
        if (test.doorToAWall) hero().setPose({byTheWall - kRight * 2.6f});
        const Quat facing = hero().rotation();
        // Side on to him, so that the vehicle's heading is not his; by the wall, with its left side to the bricks.
        Object& parked = park(test.vehicle, test.doorToAWall ? Pose{byTheWall, aroundAxis(kUp, 180)}
                                                             : Pose{hero().position() + hero().right() * 2.6f,
                                                                    aroundAxis(kUp, 90) * facing});
        getIn();
        // Has to be read while he is still inside, because the doorstep belongs to the copy, which
        // is gone after getOut.
        const Vec3 door = hub().controlled().child(vehicleChild::kDoorstep).position();
        getOut();
        // A dot product above 0.999 allows a turn of about 2.5 degrees at most.
        EXPECT_GT(glm::dot(hero().forward(), facing * kForward), 0.999f);
        if (!test.doorToAWall) EXPECT_LT(length(flat(hero().position() - door)), 0.3f);
        else {
            // Pushed clear of the bricks, and free to walk away.
            EXPECT_LT(hero().position().y, 0.5f);
            const Vec3 out = hero().position();
            play("drag Stick 0 1\nwait 1.5\nrelease Stick");
            EXPECT_GT(distance(hero().position(), out), 5);
        }
        // Clears the place for the next case, which parks its own vehicle.
        parked.destroy();
        pass(0.5);
    }
}

TEST_F(Driving, TheCopyIsMadeWhereTheParkedCarStoodAtThePress) {
    Object& parked = parkBeside("RedCar");
    const Vec3 there = parked.position();
    tap("CarEnterBtn");
    pass(1);
    // The car is moved 4 m while the hand-over is under way. A copy placed by the car's position
    // at the end of the hand-over would miss the 0.3 m limit by far.
    parked.setPosition(there + parked.forward() * 4.0f);
    pass(2.5);
    ASSERT_TRUE(Hub::incar);
    EXPECT_LT(length(flat(hub().controlled().position() - there)), 0.3f);
}

TEST_F(Driving, AVehicleWithoutATemplateLeavesThePlayerOnFoot) {
    Object& parked = parkBeside("RedCar");
    // The name is changed only after parking, so the car itself is made from a real template and
    // just the making of the copy fails.
    parked.get<CarNames>()->CarName = "Hovercraft";
    getIn();
    EXPECT_TRUE(journal().mentions(Channel::Log, "Car prefab not found in Resources with tag: Hovercraft"));
    EXPECT_TRUE(hero().active() && parked.active() && hub().PlayerCamera->active());
    EXPECT_FALSE(Hub::incar || onScreen("CarExitBtn"));
}

TEST_F(Driving, ACarDiesOnTheFifthHitAndIsCountedOnce) {
    DamageManager& health = *parkAhead(20).get<DamageManager>();
    // Four hits of 20, 80 in all, leave the car standing, and the fifth makes 100. The sixth hit
    // and the direct Dead() then find it already dead and must not raise killCount to 2 or 3. A
    // dead car is switched off but not destroyed, so the reference can still be used.
    for (int hit = 0; hit < 4; ++hit) health.ApplyDamage(20);
    EXPECT_TRUE(health.object().active());
    health.ApplyDamage(20);
    health.ApplyDamage(20);
    health.Dead();
    EXPECT_FALSE(health.object().active());
    EXPECT_EQ(PoliceManager::instance->killCount, 1);
}

TEST_F(Driving, OnlyTheHeavyTankCrushesCars) {
    for (const std::string tank : {"Tank01", "Tank02"}) {
        parkBeside(tank);
        getIn();
        Object& victim = parkAhead(9);
        play("press Accelerate\nwait 2.5\nrelease Accelerate");
        EXPECT_EQ(wrecked(victim), tank == "Tank02");
        getOut();
        victim.destroy();
        // The tank he just left is taken away too, so the second round starts without the first
        // tank in reach.
        hub().triggeredCar->destroy();
    }
}

TEST_F(Driving, AShellBreaksABuildingAndACarsRocketDoesNot) {
    const auto buildings = world().all<Building>();
    // Gives the negative sum of all hit points, so the value rises with damage: two buildings of
    // 100 give -200, and after a loss of 30 they give -170. Summing over every building makes it
    // unimportant which one the shot meets.
    const auto damage = [&] {
        return -std::accumulate(buildings.begin(), buildings.end(), 0.0f,
                                [](float sum, const auto& building) { return sum + building->hitPoints; });
    };
    for (const std::string vehicle : {"RedCar", "Tank01"}) {
        // In a downtown street, facing the houses across it.
        hero().setPose({openworld::layout::gridPoint(5.3f, 9) - kForward * 2.0f});
        parkBeside(vehicle);
        getIn();
        const float before = damage();
        play("tap Rocket\nwait 1.5");
        EXPECT_EQ(damage() > before, vehicle == "Tank01");
        getOut();
        hub().triggeredCar->destroy();
    }
}

} // namespace
} // namespace brontar
