/*
 * Checks two small components by their visible effect: which child objects are active over time,
 * and which clip distances reach the camera.
 */
#include "frame/GIFController.h"
#include "frame/Layers.h"
#include "frame/ManualCameraClipping.h"
#include "platform/render/Camera.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

using SmallComponentsTest = WorldTest;

TEST_F(SmallComponentsTest, ChildrenTakeTurnsForEverOrPileUpOnce) {
    // Each group of three is one look at the children, x for active. In turns the first comes back
    // after the third; piling up, they stay on.
    const std::pair<bool, const char*> cases[]{{false, "... x.. .x. ..x x.. "}, {true, "... x.. xx. xxx xxx "}};
    for (const auto& [pilesUp, expected] : cases) {
        Object& reel = world.create("Reel");
        for (int i = 0; i < 3; ++i) reel.create("Frame");
        reel.add<GIFController>().Useforanimator = pilesUp;
        // Starting half a turn in and looking every 0.6 s keeps each look clear of the moment of
        // change.
        runSeconds(0.3f);
        std::string seen;
        for (int turn = 0; turn < 5; ++turn, runSeconds(0.6f)) {
            for (const Object* frame : reel.children()) seen += frame->active() ? 'x' : '.';
            seen += ' ';
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(SmallComponentsTest, ClipDistancesReachTheCameraAndPushItsFarClipOut) {
    auto& camera = world.create("Eye").add<Camera>();
    auto& clipping = camera.object().add<ManualCameraClipping>();
    clipping.SetClipDistanceForLayer(layers::kProps, 0);
    clipping.SetClipDistanceForLayer(layers::kAircraft, 1500);
    // 32 and -1 are not valid layers. Had either been taken, the far clip would be 9000 and not
    // 1500.
    clipping.SetClipDistanceForLayer(32, 9000);
    clipping.SetClipDistanceForLayer(-1, 9000);
    // A distance of zero is raised to 0.01.
    EXPECT_EQ(camera.layerCullDistances[layers::kProps], 0.01f);
    EXPECT_EQ(camera.farClip, 1500);
    EXPECT_EQ(clipping.GetClipDistanceForLayer(-1), 1000);
    clipping.ResetToDefaults();
    EXPECT_THAT(camera.layerCullDistances, testing::Each(1000));

    // This object has no camera, which must lead to a log line.
    world.create("Blind").add<ManualCameraClipping>();
    runFrames();
    EXPECT_TRUE(journal.mentions(Channel::Log, "camera"));
}

} // namespace
} // namespace brontar
