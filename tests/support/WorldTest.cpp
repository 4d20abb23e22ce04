/*
 * Installs the platform over a temporary data folder and the shipped assets, steps the world by
 * frames of the target rate, and fails the test at its end if the journal holds a fault.
 */
#include "support/WorldTest.h"

#include "platform/Platform.h"

namespace brontar {

WorldTest::WorldTest() { installPlatform(world, {.folders = {dataFolder.path(), shippedAssetsFolder()}}); }

WorldTest::~WorldTest() { EXPECT_THAT(journal.entries(Channel::Faults), testing::IsEmpty()); }

void WorldTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) world.runFrame(1.0 / world.screen().targetFrameRate);
}

void WorldTest::runSeconds(float seconds) {
    // Rounds to whole frames: at a target of 60, 0.01 seconds runs one frame and 0.005 runs none.
    runFrames(int(std::lround(seconds * float(world.screen().targetFrameRate))));
}

testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace brontar
