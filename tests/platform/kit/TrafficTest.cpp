/*
 * Drives traffic cars over small road layouts and checks lanes, stopping and crashes. Tests either
 * lay a grid for Traffic to fill by itself or place one car by hand through loneCar(), and put the
 * roads in before time runs.
 */
#include "platform/kit/Traffic.h"

#include "platform/kit/Car.h"
#include "platform/kit/TrafficCar.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar::kit {
namespace {

constexpr float kBlock = 60;

class TrafficTest : public WorldTest {
protected:
    TrafficTest() {
        world.create("Ground", {0, -1, 0}).add<Collider>(Shape::box({2000, 2, 2000}));
        traffic.centre = world.create("Centre");
        traffic.vehicles = {{"Car", [](Object& root) { root.add<Collider>(Shape::standingBox({1.9f, 1.4f, 4.4f})); }}};
    }
    void layGrid(int blocks) {
        for (int line = -blocks; line <= blocks; ++line)
            for (int i = -blocks; i < blocks; ++i) {
                // Each road is one block long, so neighbours share their ends and meet at
                // junctions. With blocks = 1 that makes 3 lines x 2 blocks x 2 directions = 12
                // roads.
                const float across = float(line) * kBlock, along = float(i) * kBlock;
                traffic.roads.addRoad({across, 0, along}, {across, 0, along + kBlock});
                traffic.roads.addRoad({along, 0, across}, {along + kBlock, 0, across});
            }
    }
    TrafficCar& loneCar() {
        traffic.roads.addRoad({0, 0, -20}, {0, 0, 100});
        // Traffic adds no cars of its own, so Body and TrafficCar are put on by hand.
        traffic.maxVehicles = 0;
        Object& vehicle = world.spawn(traffic.vehicles[0], {2, 0, 0});
        vehicle.add<Body>(1000);
        TrafficCar& car = vehicle.add<TrafficCar>();
        car.setOff(traffic, {0, 1});
        return car;
    }

    Traffic& traffic = world.create("Traffic").add<Traffic>();
};

TEST_F(TrafficTest, DenseTrafficKeepsRightAndKeepsMovingWithoutACrash) {
    layGrid(1);
    traffic.maxVehicles = 16;
    std::map<int, float> driven;
    for (int second = 0; second < 180; ++second) {
        runSeconds(1);
        for (const auto& car : traffic.cars()) {
            ASSERT_TRUE(car->driving()) << "after " << second << " s";
            // One speed sample a second over the last 60 s adds up to roughly the metres driven;
            // 150 means 2.5 m/s on average.
            if (second >= 120) driven[car->object().id()] += car->speed();
            // Offset from the nearest junction: (62, 0, 25) gives (2, 0, 25). For a car heading
            // +z, right is +x, so the dot below is 2.
            const Vec3 at = car->object().position(), fromJunction = at - glm::round(at / kBlock) * kBlock;
            // Near a junction a car may be turning, and then it keeps to no lane.
            if (length(fromJunction) < 15) continue;
            ASSERT_NEAR(dot(fromJunction, glm::round(car->object().right())), traffic.roads.laneOffset, 0.4f);
        }
    }
    EXPECT_EQ(driven.size(), 16u);
    for (const auto& [id, metres] : driven) EXPECT_GT(metres, 150);
}

TEST_F(TrafficTest, FollowsTheCentreWithTheSettingsChosenAtTheStart) {
    layGrid(5);
    traffic.starting.subscribe(traffic, [](Traffic& starting) {
        starting.maxVehicles = 3;
        starting.addDistance = 50;
        starting.removeDistance = 70;
    });
    runSeconds(1);
    // A height of 80 is beyond removeDistance by itself, so the cars can stay only if height is
    // left out.
    traffic.centre->setPosition({200, 80, 200});
    runSeconds(1);
    ASSERT_EQ(traffic.object().childCount(), 3);
    for (const auto& car : traffic.cars()) EXPECT_NEAR(distance(car->object().position(), {200, 0, 200}), 57, 15);
}

TEST_F(TrafficTest, WaitsForAnObstacleThenTurnsRoundAtADeadEnd) {
    TrafficCar& car = loneCar();
    // At x 2 the car spans 1.05 to 2.95, so he stands in its way; stopped at z 45.5, its nose is
    // at 47.7.
    Object& person = world.create("Person", {2.6f, 0, 50}).add<Collider>(Shape::standingCapsule(0.3f, 1.8f)).object();
    runSeconds(10);
    EXPECT_EQ(car.speed(), 0);
    EXPECT_NEAR(car.object().position().z, 45.5f, 1);
    person.destroy();
    runSeconds(14);
    EXPECT_NEAR(car.object().position().x, -2, 0.2f);
    EXPECT_LT(car.object().get<Body>()->velocity().z, -9);
}

TEST_F(TrafficTest, ARammedCarIsShovedAsideAndLeftToThePhysics) {
    TrafficCar& car = loneCar();
    car.cruiseSpeed = 0;
    Car& rammer = addCar(world.create("Rammer", {-50, 0, 0}).setEuler({0, 90, 0}), {});
    rammer.playerDriven = false;
    rammer.input.throttle = 1;
    runSeconds(3.8f);
    // Assigning the whole input also puts the throttle back to its default.
    rammer.input = {.handbrake = true};
    runSeconds(8);
    EXPECT_FALSE(car.driving());
    EXPECT_TRUE(car.object().get<Body>()->sleeping());
    EXPECT_GT(car.object().position().x, 6);
    EXPECT_GT(rammer.object().position().x, 2);
    EXPECT_GT(rammer.object().up().y, 0.95f);
}

} // namespace
} // namespace brontar::kit
