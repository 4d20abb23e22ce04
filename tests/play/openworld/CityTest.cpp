/*
 * Holds the open world's city to its layout, first with physics rays, boxes and paths, then by
 * walking, driving and shelling in it. The layout's functions supply the spots and sizes, and
 * hub() gives access to the city and to whatever the player controls. Time moves on through
 * pass(), so an effect that needs time is checked only after it.
 */
#include "frame/Layers.h"
#include "platform/kit/Traffic.h"
#include "platform/kit/TrafficCar.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/Debris.h"
#include "smash/citysmash/PropsController.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

using namespace openworld::layout;

class City : public OpenWorldTest {
protected:
    Physics& physics() { return world().use<Physics>(); }
    template <class T>
    T& first(const std::string& name) {
        // Searches the city's children by object name. The result is not tested for a miss, so the
        // name has to exist. The reference is to the component itself and stays good after the
        // local list is gone.
        const auto all = hub().City->allInChildren<T>();
        return **std::ranges::find_if(all, [&](const Ref<T>& each) { return each->object().name == name; });
    }
};

TEST_F(City, EverySpotIsOnTheGroundClearAndWithinReach) {
    std::vector<Pose> arrivals;
    for (int place = 0; place < kPlaceCount; ++place) arrivals.push_back(arrival(Place(place)));
    struct Case {
        const char* what;
        std::vector<Pose> spots;
        Vec3 room;
    };
    const Case cases[]{{"arrival", arrivals, {6, 2, 2}},           {"car", carSpots(), {2.3f, 2, 5}},
                       {"tank", tankSpots(), {5, 3, 9}},           {"helicopter", helicopterSpots(), {14, 9, 14}},
                       {"weapon", weaponSpots(), {2, 2, 2}},       {"police", policeSpawns(), {2.3f, 2, 5}},
                       {"mission", missionZones(), {7, 3, 7}},     {"portal", {portal()}, {12, 9, 12}},
                       {"drop zone", {{dropZone()}}, {34, 60, 34}}};
    // The ground is left out, since every box stands on it and would report it as an obstacle.
    const QueryFilter obstacles{layerMask(layers::kBuildings, layers::kProps, layers::kScenery, layers::kBoundary)};
    for (const Case& each : cases)
        for (const Pose& spot : each.spots) {
            SCOPED_TRACE(each.what + (" at " + toText(spot.position.x)) + ", " + toText(spot.position.z));
            // Starts one unit above the spot and reaches one below it, so a spot far off the
            // ground finds nothing and fails at once.
            const auto ground = physics().ray(spot.position + kUp, -kUp, 2, {layerMask(layers::kGround)});
            ASSERT_TRUE(ground);
            EXPECT_NEAR(ground->point.y, spot.position.y, 0.03f);
            // The box is lifted by half its height to stand on the spot: a helicopter's, 9 high,
            // has its centre 4.5 up.
            for (const auto& hit :
                 physics().overlapBox(spot.position + kUp * (each.room.y / 2), each.room, spot.rotation, obstacles))
                ADD_FAILURE() << hit->object().name << " is in the way";
        }
    EXPECT_GE(carSpots().size(), 30);
    for (const Pose& place : arrivals) {
        // Takes the police spawn nearest to this arrival. From there a complete path must exist,
        // or the police could not reach the player.
        const Pose police = std::ranges::min(
            policeSpawns(), {}, [&](const Pose& spawn) { return distance(spawn.position, place.position); });
        EXPECT_TRUE(world().use<Navigation>().findPath(police.position, place.position, {1.2f, 3}).complete)
            << place.position.x << ", " << place.position.z;
    }
}

TEST_F(City, NobodyLeavesItOrFallsThrough) {
    for (const Vec3& outward : {kRight, -kRight, kForward, -kForward, kUp})
        for (const float height : {1.0f, kCeiling - 1}) {
            const auto wall = physics().ray(kUp * height, outward, 1000, {layerMask(layers::kBoundary)});
            ASSERT_TRUE(wall);
            // Projecting onto the outward direction makes the distance positive on each side, so
            // the wall at -kHalfSize compares like the one at +kHalfSize.
            EXPECT_NEAR(dot(wall->point, outward), outward == kUp ? kCeiling : kHalfSize, 0.1f);
        }
    parkBeside("RedCar");
    getIn();
    Object& car = hub().controlled();
    // One place lies deep under the ground, the other beyond the edge. Within 1.5 seconds the car
    // has to be back inside and on the ground.
    for (const Vec3& lost : {Vec3{0, -60, 0}, Vec3{kHalfSize + 60, 1, 0}}) {
        car.setPosition(lost);
        pass(1.5);
        EXPECT_LT(car.position().x, kHalfSize);
        EXPECT_NEAR(car.position().y, 0, 0.3f);
    }
}

TEST_F(City, AShelledBuildingIsSolidOnlyWhereItStandsAndItsDebrisIsCleared) {
    Building& tower = first<Building>("Tower");
    // Looks straight down onto the tower from 99 above its foot. Where no part is left to hit, the
    // height reads 0.
    const auto roofHeight = [&] {
        const auto roof =
            physics().ray(tower.object().position() + kUp * 99.0f, -kUp, 99, {layerMask(layers::kBuildings)});
        return roof ? roof->point.y : 0;
    };
    const auto chunks = [&] { return tower.object().allInChildren<BrickCollidersScript>(true).size(); };
    const float whole = roofHeight();
    EXPECT_EQ(chunks(), 0);

    tower.TankHitHandleUpdate(20, kZero);
    // The first shell takes more than 10 off the top but leaves a solid stump above 3. The second,
    // of the same strength, brings down the rest.
    EXPECT_THAT(roofHeight(), testing::AllOf(testing::Gt(3), testing::Lt(whole - 10)));
    EXPECT_GT(chunks(), 0);
    tower.TankHitHandleUpdate(20, kZero);
    EXPECT_EQ(roofHeight(), 0);
    pass(10);
    EXPECT_EQ(chunks(), 0);
}

TEST_F(City, ALampGivesWayToAPersonButStopsACar) {
    const auto lamps = hub().City->allInChildren<PropsController>();
    std::vector<Ref<PropsController>> lamp;
    std::ranges::copy_if(lamps, std::back_inserter(lamp),
                         [](const auto& each) { return each->object().name == "Lamp"; });
    // Two are needed, because the first is knocked over by the hero and the car must meet one that
    // still stands.
    ASSERT_GE(lamp.size(), 2);
    // A pose the given distance in front of the lamp, on the side it faces, turned to look at it.
    const auto facingFrom = [](const PropsController& target, float metres) {
        const Pose foot = target.object().pose();
        const Vec3 road = foot.rotation * kForward;
        return Pose{foot.position + road * metres, facing(-road)};
    };

    hero().setPose(facingFrom(*lamp[0], 0.3f));
    pass(0.5);
    EXPECT_FALSE(lamp[0]->intact());

    parkBeside("RedCar");
    getIn();
    Object& car = hub().controlled();
    Pose start = facingFrom(*lamp[1], 8);
    start.position += kUp * 0.2f;
    car.setPose(start);
    play("press Accelerate");
    pass(4);
    EXPECT_TRUE(lamp[1]->intact());
    // An intact lamp alone would not prove a stop. The car set out 8 away, so it must have come
    // closer and must not have ended up far behind the lamp.
    EXPECT_LT(distance(car.position(), lamp[1]->object().position()), 4) << "it drove on through";
}

TEST_F(City, TrafficFlowsAndIsThinnerOnASmallDevice) {
    // Looked up anew at each call, because the quit below replaces the world and an earlier
    // pointer would belong to the old one.
    const auto traffic = [] { return hub().City->getInChildren<kit::Traffic>(); };
    hero().setPose(arrival(Place::Market));
    pass(20);
    // The list can hold empty places, so each entry is tested before its speed is read.
    EXPECT_GE(std::ranges::count_if(traffic()->cars(), [](const auto& car) { return car && car->speed() > 2; }), 7);

    quit();
    // The memory is set before the world starts, so the lower limit of 3 vehicles applies from the
    // beginning.
    play("device memory 3999\nstart world");
    EXPECT_EQ(traffic()->maxVehicles, 3);
}

} // namespace
} // namespace brontar
