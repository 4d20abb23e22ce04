/*
 * Follows objects and components through their lives: waking, starting, stepping, being copied,
 * moved and destroyed, and the loading of scenes around them. Probe writes its hooks to the
 * journal, and the tests compare that log with the expected order. Reading the log empties it, so
 * a later check sees only what happened since the one before. Changes such as loads and
 * destruction take effect while frames run, which is why the tests run frames between a request
 * and its check.
 */
#include "support/WorldTest.h"

#include "platform/render/Camera.h"

namespace brontar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Logs every hook under its object's name.
class Probe : public Component {
public:
    bool everyFrame = false;
    // Empty lambdas rather than empty functions, since calling an empty std::function throws.
    std::function<void()> whenWoken = [] {}, whenDisabled = [] {};

private:
    void say(const char* hook) { record(Channel::Events, object().name + " " + hook); }
    void sayOften(const char* hook) {
        if (everyFrame) say(hook);
    }
    void onWake() override {
        // Logged before the callback, which may throw or change the hierarchy.
        say("wake");
        whenWoken();
    }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onStep() override { sayOften("step"); }
    void onFrame() override { sayOften("frame"); }
    void onAfterFrame() override { sayOften("after"); }
    void onDisable() override {
        say("disable");
        whenDisabled();
    }
    void onDestroy() override { say("destroy"); }
};

class LifeTest : public WorldTest {
protected:
    std::vector<std::string> heard() { return journal.take(Channel::Events); }
    void open(const std::string& name, Scenes::Builder build) {
        world.scenes().add(name, std::move(build));
        world.scenes().load(name);
        runFrames();
    }
};

TEST_F(LifeTest, ASceneWakesWholeInHierarchyOrderBeforeAnythingStarts) {
    // Creation order differs from the hierarchy on purpose: child is made after b, and a gets its
    // probe last, yet a and its child wake before b. A disabled component wakes without being
    // enabled; one on an inactive object does not even wake.
    open("Scene", [](Scene& scene) {
        Object& a = scene.create("a");
        scene.create("b").add<Probe>().setEnabled(false);
        a.create("child").add<Probe>();
        a.add<Probe>();
        scene.create("off").add<Probe>().object().setActive(false);
    });
    EXPECT_THAT(heard(), ElementsAre("a wake", "a enable", "child wake", "child enable", "b wake"));
    runFrames();
    EXPECT_THAT(heard(), ElementsAre("a start", "child start"));
}

TEST_F(LifeTest, TheMainCameraIsKnownToWhatWakesBeforeItAndOnlyWhileItIsOn) {
    Ref<Camera> seenOnWake, main;
    open("Scene", [&](Scene& scene) {
        // The camera is created after this object, so it can be found here only if the scene is
        // complete before the first wake.
        scene.create("early").add<Probe>().whenWoken = [&] { seenOnWake = Camera::main(world); };
        Object& view = scene.create("View");
        view.tag = kMainCameraTag;
        main = view.add<Camera>();
    });
    // ASSERT, because main is dereferenced further down.
    ASSERT_TRUE(main);
    EXPECT_EQ(seenOnWake, main);
    EXPECT_EQ(Camera::main(world), main);
    // A switched-off camera is not the main one, not even to what wakes after it.
    Object& later = world.create("Later");
    later.setActive(false);
    later.add<Probe>().whenWoken = [&] { seenOnWake = Camera::main(world); };
    main->setEnabled(false);
    EXPECT_FALSE(Camera::main(world));
    // Activation triggers the postponed wake, which overwrites the camera remembered above with an
    // empty Ref.
    later.setActive(true);
    EXPECT_FALSE(seenOnWake);
    main->setEnabled(true);
    // Being enabled is not enough; without the tag the camera is not the main one.
    main->object().tag.clear();
    EXPECT_FALSE(Camera::main(world));
}

TEST_F(LifeTest, AFrameStepsOnScaledTimeAndAStallIsNotCaughtUp) {
    world.create("a").add<Probe>().everyFrame = true;
    // 0.045 seconds contain two whole steps, and they run before the frame hook.
    world.runFrame(0.045);
    EXPECT_THAT(heard(), ElementsAre("a wake", "a enable", "a start", "a step", "a step", "a frame", "a after"));
    world.runFrame(30);
    // At two steps per 0.045 seconds, 30 seconds would need over 1300; the rest of the stall is
    // dropped.
    EXPECT_EQ(std::ranges::count(heard(), "a step"), 5);
    world.clock().setTimeScale(0);
    world.runFrame(0.1);
    // With time stopped there are no steps, but the frame hooks still run.
    EXPECT_THAT(heard(), ElementsAre("a frame", "a after"));
}

TEST_F(LifeTest, ACopyWakesInsideTheCallAndGoesAtTheEndOfAFrame) {
    const Template crate{"Crate", [](Object& root) { root.add<Probe>(); }};
    const Ref<Object> copy = world.spawn(crate, {1, 2, 3});
    const Ref<Probe> probe = copy->get<Probe>();
    // No frame has run yet, so the copy was woken by spawn() itself.
    EXPECT_THAT(heard(), ElementsAre("Crate(Clone) wake", "Crate(Clone) enable"));
    copy->destroy(0.5f);
    runSeconds(0.45f);
    EXPECT_TRUE(near(copy->position(), {1, 2, 3}));
    runSeconds(0.05f);
    EXPECT_THAT(heard(), ElementsAre("Crate(Clone) start", "Crate(Clone) disable", "Crate(Clone) destroy"));
    EXPECT_FALSE(copy);
    // Using a Ref to something destroyed throws instead of reaching dead memory.
    EXPECT_THROW(probe->enabled(), std::logic_error);
}

TEST_F(LifeTest, WhatIsMovedOutOfADyingObjectSurvives) {
    Object& carrier = world.create("carrier");
    const Ref<Object> rider = carrier.create("rider");
    rider->add<Probe>();
    // Runs while the carrier is being taken down, the last moment to move the rider out before its
    // parent's end takes it along.
    carrier.add<Probe>().whenDisabled = [&] { rider->setParent(nullptr); };
    carrier.destroy();
    runFrames();
    EXPECT_TRUE(rider->get<Probe>()->live());
}

TEST_F(LifeTest, AFailingComponentIsAFaultAndTheOthersGoOn) {
    open("Scene", [](Scene& scene) {
        scene.create("a").add<Probe>().whenWoken = [] { Ref<Object>()->destroy(); };
        scene.create("b").add<Probe>();
    });
    // The fault names the component and the hook that failed.
    EXPECT_THAT(journal.take(Channel::Faults), ElementsAre("Probe (wake): empty Ref<Object>"));
    EXPECT_THAT(heard(), testing::Contains("b enable"));
}

TEST_F(LifeTest, LoadsReplaceAddAndKeep) {
    Scenes& scenes = world.scenes();
    scenes.add("Overlay", [](Scene& scene) { scene.create("overlay"); });
    scenes.add("Next", [](Scene& scene) { scene.create("next"); });
    // The kept object is a child, so it has to survive although its parent goes with the scene.
    open("First", [](Scene& scene) { scene.create("first").create("kept").keepAcrossScenes(); });
    // Loading must go on while game time stands still, and must leave the time scale alone.
    world.clock().setTimeScale(0);

    scenes.load("Overlay", LoadMode::Additive);
    runFrames();
    EXPECT_TRUE(world.findByName("overlay") && world.findByName("first"));
    scenes.unload("Overlay");
    const auto load = scenes.loadAsync("Next");
    // Holds the new scene back: after five frames the old one is still there and the load is not
    // done, while the unload has gone through.
    load->mayActivate = false;
    runFrames(5);
    EXPECT_TRUE(!world.findByName("overlay") && world.findByName("first") && !load->done);
    load->mayActivate = true;
    runFrames();
    EXPECT_TRUE(world.findByName("next") && world.findByName("kept") && !world.findByName("first") && load->done);
    EXPECT_EQ(world.clock().timeScale(), 0);

    // An unknown name gives an empty result and a line in the log, not an exception.
    EXPECT_FALSE(scenes.load("Nowhere"));
    EXPECT_FALSE(world.resource("Nothing"));
    EXPECT_THAT(journal.take(Channel::Log), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nothing")));
}

TEST_F(LifeTest, ChangingParentKeepsTheWorldPlaceUnlessToldOtherwise) {
    Object& parent = world.create("parent", {10, 0, 0}).setEuler({0, 90, 0}).setLocalScale(2);
    Object& stays = world.create("stays", {0, 0, 1});
    Object& follows = world.create("follows", {0, 0, 1});
    stays.setParent(&parent);
    follows.setParent(&parent, Object::Keep::LocalPlace);
    EXPECT_TRUE(near(stays.position(), {0, 0, 1}));
    EXPECT_TRUE(near(stays.scale(), kOne));
    // The local (0, 0, 1) is doubled by the parent's scale, turned by 90 degrees to (2, 0, 0) and
    // added to x 10.
    EXPECT_TRUE(near(follows.position(), {12, 0, 0}));

    // An inactive object still has to follow its parent, through both moves.
    follows.setActive(false);
    parent.moveBy(kUp);
    parent.moveBy(kUp);
    EXPECT_TRUE(near(follows.position(), {12, 2, 0}));
    // stays is already a child of parent, so this would close a circle.
    EXPECT_THROW(parent.setParent(&stays), std::logic_error);
}

struct Walker : Component {
    void onStep() override { object().moveBy(kRight * (6 * clock().delta())); }
    void onFrame() override { object().turnBy({0, 1, 0}); }
};

TEST_F(LifeTest, WhatMovesInStepsMovesEvenlyFromFrameToFrame) {
    Object& walker = world.create("walker").add<Walker>().object();
    // Lets the first frames pass before evenness is measured.
    runFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = walker.position().x;
        runFrames();
        // 6 units a second at 60 frames a second is 0.1 a frame, whether few or many steps fall
        // into that frame.
        ASSERT_NEAR(walker.position().x - before, 0.1f, 1e-3f) << frame;
    }
    // One degree in each of 5 + 30 frames.
    EXPECT_NEAR(walker.euler().y, 35, 0.01f);
    walker.setPosition({100, 0, 0});
    runFrames(2);
    // A jump must not be smoothed: two frames later the walker is within 0.3 of x 100, not on its
    // way there from its old place.
    EXPECT_NEAR(walker.position().x, 100, 0.3f);
}

struct Counted {
    static inline int& visits = perRun<int>(3);
};

TEST(PerRun, StaticValuesStartAfreshInANewWorld) {
    Counted::visits = 9;
    // Constructing a World puts the value back to the 3 given to perRun; the reference itself
    // stays the same.
    const World world;
    EXPECT_EQ(Counted::visits, 3);
}

} // namespace
} // namespace brontar
