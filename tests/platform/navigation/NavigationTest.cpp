/*
 * Checks path finding and agents over ground built from boxes, its top at y 0. Some tests give
 * agents a destination and run frames, in which map tiles are built and the agents move; others
 * ask Navigation for a path or point directly and measure the answer. Settings go in with
 * configure() before an agent or query needs them.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class NavigationTest : public WorldTest {
protected:
    NavigationTest() { block({0, -2, 0}, {1000, 2, 1000}); }

    Collider& block(Vec3 at, Vec3 size) { return world.create("Block", at).add<Collider>(Shape::standingBox(size)); }
    NavAgent& agent(Vec3 at, Vec3 destination) {
        NavAgent& made = world.create("Agent", at).add<NavAgent>();
        made.object().add<Collider>(Shape::standingCapsule(0.4f, 1.8f));
        made.object().add<Body>().kinematic = true;
        made.setDestination(destination);
        return made;
    }
    static float lengthOf(const NavPath& path) {
        float total = 0;
        for (std::size_t i = 1; i < path.corners.size(); ++i) total += distance(path.corners[i - 1], path.corners[i]);
        return total;
    }

    Navigation& navigation = world.use<Navigation>();
};

TEST_F(NavigationTest, ACarCrossesACityByRoadAndStopsDeadShortOfItsGoal) {
    NavSettings settings;
    for (int x = -6; x <= 6; ++x) {
        const float line = float(x) * 60;
        settings.roads.push_back({{line - 6, 0, -400}, {line + 6, 0, 400}});
        settings.roads.push_back({{-400, 0, line - 6}, {400, 0, line + 6}});
        for (int z = -6; z <= 6; ++z) {
            const Vec3 middle{line + 30, 0, float(z) * 60 + 30};
            block(middle, {48, 0.15f, 48});
            for (const float side : {-12.0f, 12.0f}) block(middle + kRight * side, {16, 30, 36});
        }
    }
    navigation.configure(settings);
    const Vec3 goal{120, 0, 95};
    NavAgent& car = agent({0, 0, -30}, goal);
    car.speed = 16;
    car.radius = 1.5f;
    car.offRoadCost = 4;
    car.stoppingDistance = 4;
    runFrames(3);
    EXPECT_LE(navigation.tileCount(), 3);
    for (int frame = 0; frame < 22 * 60; ++frame) {
        runFrames();
        // The smaller of the two offsets is the distance to the nearest road line: (63, 0, 25)
        // gives 3. Up to 7 allows the 6 of half a road and a little more.
        const Vec3 at = car.object().position(), offLine = glm::abs(at - glm::round(at / 60.0f) * 60.0f);
        ASSERT_LT(std::min(offLine.x, offLine.z), 7) << at.x << ", " << at.z;
    }
    const Vec3 stopped = car.object().position();
    EXPECT_NEAR(distance(stopped, goal), 4, 0.3f);
    runSeconds(1);
    EXPECT_EQ(car.object().position(), stopped);
    EXPECT_EQ(car.velocity(), kZero);
}

TEST_F(NavigationTest, AFrameOfManyStepsBuildsNoMoreTilesThanAQuickOne) {
    agent({0, 0, 0}, {300, 0, 0});
    for (int frame = 1; frame <= 3; ++frame) {
        world.runFrame(0.1); // Five steps, as after a stall.
        EXPECT_EQ(navigation.tileCount(), frame);
    }
}

TEST_F(NavigationTest, ATileBuiltAsideJoinsAtTheNextFrameAndTheWalkerSetsOffAtOnce) {
    NavAgent& walker = agent({0, 0, 0}, {10, 0, 0});
    world.runFrame(0.1);
    // The tile counts at once, but the walker can't use it until the next frame, which has time
    // for one step.
    EXPECT_EQ(navigation.tileCount(), 1);
    EXPECT_EQ(walker.object().position(), kZero);
    world.runFrame(0.02);
    EXPECT_GT(walker.object().position().x, 0);
}

TEST_F(NavigationTest, AGapTakesOnlyThoseWhoFitAndAFallenWallOpensTheWay) {
    Collider& wall = block({-11, 0, 0}, {20, 3, 0.1f});
    block({11, 0, 0}, {20, 3, 0.1f});
    const Vec3 from{0, 0, -10}, to{0, 0, 10};
    EXPECT_NEAR(lengthOf(navigation.findPath(from, to)), 20, 0.5f);
    // Radius 1.5 needs a width of 3 and the gap is 2, so the way leads round a wall's end at x 21:
    // about 2 x 24.6 = 49.
    EXPECT_GT(lengthOf(navigation.findPath(from, to, {.radius = 1.5f})), 45);
    wall.setEnabled(false);
    // Gives the ground time to be built anew without the wall.
    runSeconds(3.1f);
    EXPECT_NEAR(lengthOf(navigation.findPath(from, to, {.radius = 1.5f})), 20, 1);
}

TEST_F(NavigationTest, NothingStandsInsideABuildingOrInBlockedWater) {
    block(kZero, {10, 30, 10});
    navigation.configure({.blocked = {{{20, -1, -10}, {40, 1, 10}}}});
    // The building ends at x 5 and a walker keeps a little off its wall, so the nearest place is
    // about 5.5.
    EXPECT_TRUE(near(navigation.nearestPoint({3, 0, 0}, 5).value(), {5.5f, 0, 0}, 0.5f));
    EXPECT_TRUE(near(navigation.nearestPoint({22, 0, 0}, 5).value(), {19.5f, 0, 0}, 0.5f));
    // Within 3 of the middle everything lies inside the building, which reaches out to 5.
    EXPECT_FALSE(navigation.nearestPoint(kZero, 3));
    EXPECT_FALSE(navigation.findPath({10, 0, 0}, {0, 30, 0}).complete);
    EXPECT_TRUE(navigation.findPath({10, 0, 0}, {-10, 0, 0}).complete);
}

TEST_F(NavigationTest, ALongWayAcrossABusyTownIsFoundWhole) {
    // Each lamp cuts the ground round it into more pieces, which the search must weigh one by one.
    for (int x = -4; x <= 4; ++x)
        for (int z = -4; z <= 4; ++z) {
            const Vec3 middle{float(x) * 50, 0, float(z) * 50};
            block(middle, {34, 20, 34});
            // Multiples of 4 are exact in a float, so this runs 11 times: 44 lamps a block, 3564
            // in all.
            for (float along = -20; along <= 20; along += 4)
                for (const Vec3& side : {kRight, kForward})
                    for (const float edge : {-19.0f, 19.0f})
                        block(middle + side * edge + cross(side, kUp) * along, {0.4f, 3, 0.4f});
        }
    const Vec3 from{-175, 0, -175}, to{125, 0, 125};
    const NavPath path = navigation.findPath(from, to);
    EXPECT_TRUE(path.complete);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_TRUE(near(path.corners.back(), to, 0.5f));
}

TEST_F(NavigationTest, WalkersPassEachOtherClimbRampsAndGetBelowAFlyingTarget) {
    world.create("Ramp", {30, 0, 5}).add<Collider>(Shape::ramp({4, 3, 10}));
    block({30, 0, 15}, {10, 3, 10});
    NavAgent &north = agent({5, 0, 2}, {5, 0, 20}), &south = agent({5, 0, 20}, {5, 0, 2});
    // The climber starts beside the platform and has to go round to the ramp's foot at z 0. The
    // chaser's goal hangs 90 up, and he is to stop on the ground below it.
    NavAgent &climber = agent({40, 0, 15}, {30, 3, 15}), &chaser = agent({-20, 0, 0}, {-30, 90, 10});
    float closest = 100;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        runFrames();
        closest = std::min(closest, distance(north.object().position(), south.object().position()));
    }
    // Capsules of radius 0.4 touch at 0.8, so 0.6 lets them overlap slightly.
    EXPECT_GT(closest, 0.6f);
    EXPECT_TRUE(near(north.object().position(), {5, 0, 20}, 0.2f));
    EXPECT_TRUE(near(climber.object().position(), {30, 3, 15}, 0.2f));
    EXPECT_TRUE(near(chaser.object().position(), {-30, 0, 10}, 0.2f));
}

} // namespace
} // namespace brontar
