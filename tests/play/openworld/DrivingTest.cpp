#include "openworld/combat/DamageManager.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/vehicles/CarInteractionScripts.h"
#include "platform/kit/Car.h"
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
    Object& parkAhead(float metres, float toTheRight = 0) {
        const Object& from = hub().controlled();
        return park("GreenCar", {from.position() + from.forward() * metres + from.right() * toTheRight});
    }
    static bool wrecked(const Object& vehicle) { return vehicle.get<DamageManager>()->wrecked(); }
};

class EveryGroundVehicle : public Driving, public testing::WithParamInterface<const char*> {};

TEST_P(EveryGroundVehicle, IsEnteredFiredDrivenAndLeft) {
    const Object& parked = parkBeside(GetParam());
    const Vec3 start = parked.position();
    getIn();
    ASSERT_TRUE(Hub::incar);
    EXPECT_EQ(hub().controlled().name, std::string(GetParam()) + "(Clone)");
    EXPECT_FALSE(hero().active() || parked.active());
    EXPECT_EQ(hub().TrafficMid->parent(), &hub().controlled());

    const Object& shot = parkAhead(25);
    play("press Fire\nwait 1.5\nrelease Fire");
    EXPECT_TRUE(wrecked(shot));
    const Object& blasted = parkAhead(35, 5);
    play("tap Rocket\nwait 1.5");
    EXPECT_TRUE(wrecked(blasted));

    play("press Accelerate");
    waitUntil(
        "100 m", [&] { return distance(hub().controlled().position(), start) > 100; }, 12);
    EXPECT_THAT(textOf("CarSpeedText"), testing::MatchesRegex("[1-9][0-9]+ KMH"));
    play("release Accelerate");

    getOut();
    EXPECT_FALSE(Hub::incar || hub().carControl || onScreen("Accelerate"));
    ASSERT_TRUE(hero().active() && parked.active());
    EXPECT_GT(distance(parked.position(), start), 100);
    EXPECT_EQ(hub().TrafficMid->parent(), &hero());
    waitUntilTouchable("CarEnterBtn");
}

INSTANTIATE_TEST_SUITE_P(, EveryGroundVehicle,
                         testing::Values("PolicCar01", "RedCar", "BlueCar02", "YellowCar", "WhiteCar", "GreenCar",
                                         "BlackCar", "Tank01", "Tank02"));

TEST_F(Driving, ASecondPressDuringAHandOverIsIgnored) {
    parkBeside("RedCar");
    tap("CarEnterBtn");
    pass(1);
    CarInteractionScripts::instance->CarEnterFunc();
    hub().CarOutFunc();
    pass(5);
    EXPECT_TRUE(Hub::incar);
    EXPECT_EQ(world().allWithTag("PlayerCar").size(), 1);

    tap("CarExitBtn");
    pass(1.5);
    hub().CarOutFunc();
    pass(1.2);
    EXPECT_TRUE(hero().active());
    EXPECT_FALSE(hub().handingOver);
}

TEST_F(Driving, AMissionAcceptedDuringAHandOverStillGetsItsCar) {
    for (const std::string button : {"CarEnterBtn", "CarExitBtn"}) {
        SCOPED_TRACE(button);
        if (!Hub::incar) parkBeside("RedCar");
        tap(button);
        pass(1);
        hub().Start_Mission();
        pass(6);
        ASSERT_TRUE(Hub::incar && hub().carControl);
        EXPECT_EQ(world().allWithTag("PlayerCar").size(), 1);
        EXPECT_FALSE(hero().active() || hub().handingOver);
        tap("MainControllerOpenWorld.Abort_Mission");
        pass(2);
    }
}

TEST_F(Driving, AVehicleWithoutATemplateLeavesThePlayerOnFoot) {
    Object& parked = parkBeside("RedCar");
    parked.get<CarNames>()->CarName = "Hovercraft";
    getIn();
    EXPECT_TRUE(journal().mentions(Channel::Log, "Car prefab not found in Resources with tag: Hovercraft"));
    EXPECT_TRUE(hero().active() && parked.active() && hub().PlayerCamera->active());
    EXPECT_FALSE(Hub::incar || onScreen("CarExitBtn"));
}

TEST_F(Driving, ACarDiesOnTheFifthHitAndIsCountedOnce) {
    DamageManager& health = *parkAhead(20).get<DamageManager>();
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
        hub().triggeredCar->destroy();
    }
}

TEST_F(Driving, AShellBreaksABuildingAndACarsRocketDoesNot) {
    const auto buildings = world().all<Building>();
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
