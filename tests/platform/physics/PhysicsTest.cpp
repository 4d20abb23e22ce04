/*
 * Steps a small world and checks what bodies, colliders and queries do and which events they
 * raise. The fixture's helpers build on each other: solid() makes a collider, trigger() turns it
 * into a trigger, body() adds a Body and floating() takes its gravity away. Witness notes the
 * events its object hears, for tests to compare with what they expect. The last test instead
 * builds two worlds from one seed and compares their logs.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Body.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes enters and leaves, and counts stays.
struct Witness : Component {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 normal = kZero, relativeVelocity = kZero;

    void onContactEnter(const Contact& contact) override {
        heard.push_back("touch " + contact.other.name);
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
    }
    void onContactLeave(const Contact& contact) override { heard.push_back("part " + contact.other.name); }
    void onTriggerEnter(const Contact& contact) override { heard.push_back("enter " + contact.other.name); }
    void onTriggerLeave(const Contact& contact) override { heard.push_back("leave " + contact.other.name); }
    void onContactStay(const Contact&) override { ++stays; }
    void onTriggerStay(const Contact&) override { ++stays; }
};

class PhysicsTest : public WorldTest {
protected:
    Object& solid(std::string name, Vec3 at, Shape shape = {}) {
        return world.create(std::move(name), at).add<Collider>(std::move(shape)).object();
    }
    Object& trigger(std::string name, Vec3 at, Shape shape = {}) {
        return solid(std::move(name), at, std::move(shape)).get<Collider>()->setTrigger(true).object();
    }
    Body& body(std::string name, Vec3 at, Shape shape = {}) {
        return solid(std::move(name), at, std::move(shape)).add<Body>();
    }
    Body& floating(std::string name, Vec3 at, Shape shape = {}) {
        Body& made = body(std::move(name), at, std::move(shape));
        made.useGravity = false;
        return made;
    }
    Object& ground() { return solid("Ground", {0, -1, 0}, Shape::box({2000, 2, 2000})); }
    // One physics step is 0.02 s. The tiny excess keeps rounding from leaving a frame just short
    // of a whole step, and even 60 frames add up to a mere 0.00006 s.
    void runSteps(int count = 1) {
        for (int i = 0; i < count; ++i) world.runFrame(0.020001);
    }

    Physics& physics = world.use<Physics>();
};

TEST_F(PhysicsTest, EveryShapeLandsOnceRestsAndFallsWhenTheGroundGoes) {
    Object& floor = ground();
    std::vector<Body*> bodies;
    // Each shape has its origin at its base, so y 0 means at rest on the ground whichever it is.
    for (const Shape& shape : {Shape::standingBox(kOne), Shape::sphere(0.5f, {0, 0.5f, 0}),
                               Shape::standingCapsule(0.4f, 1.8f), Shape::ramp({2, 1, 2})}) {
        bodies.push_back(&body("Body", {300 + 5 * float(bodies.size()), 2, -400}, shape));
        bodies.back()->frozenRotation = kAllAxes;
        bodies.back()->object().add<Witness>();
    }
    runSeconds(4);
    for (Body* each : bodies) {
        const Witness& witness = *each->object().get<Witness>();
        EXPECT_NEAR(each->object().position().y, 0, 0.03f);
        EXPECT_THAT(witness.heard, ElementsAre("touch Ground"));
        EXPECT_TRUE(near(witness.normal, kUp, 0.02f));
        // A fall of 2 reaches sqrt(2 x 9.8 x 2) = 6.3. It is positive because the witness sits on
        // the falling body and sees the ground come up.
        EXPECT_NEAR(witness.relativeVelocity.y, 6.3f, 0.4f);
    }
    EXPECT_EQ(physics.awakeBodyCount(), 0);

    // The bodies are asleep by now, so taking the floor away must wake them. They hear no parting:
    // switching a collider off raises no leave.
    floor.setActive(false);
    runSeconds(1);
    for (Body* each : bodies) {
        EXPECT_LT(each->object().position().y, -4);
        EXPECT_THAT(each->object().get<Witness>()->heard, ElementsAre("touch Ground"));
    }
}

TEST_F(PhysicsTest, ForcesActForAStepAndImpulsesAtOnce) {
    Body& crate = floating("Crate", kZero);
    crate.mass = 2;
    crate.addImpulse({4, 0, 0});
    crate.addForce({0, 0, 100});
    // The impulse shows at once, 4 / 2 = 2. The force waits for a step and gives 100 / 2 x 0.02 =
    // 1; it is spent after that step, or three steps would give 3.
    EXPECT_TRUE(near(crate.velocity(), {2, 0, 0}));
    runSteps(3);
    EXPECT_TRUE(near(crate.velocity(), {2, 0, 1}));

    crate.frozenPosition.z = crate.frozenRotation.x = true;
    crate.drag = 1;
    crate.addTorque({500, 500, 0});
    runSteps(50);
    // Drag 1 takes 1 x 0.02 of the speed in each step, hence the factor 0.98 fifty times. The
    // frozen z axis loses its speed altogether.
    EXPECT_TRUE(near(crate.velocity(), {2 * std::pow(0.98f, 50.0f), 0, 0}));
    EXPECT_TRUE(near(crate.angularVelocity(), {0, 4.7f, 0}, 0.1f));

    Body& blown = floating("Blown", {105, 0, 0});
    // Half of the radius away, half of the force is left: 500 x 0.02 = 10. The last 5 lowers the
    // centre for the direction only, so the push goes from (100, -5, 0) up at 45 degrees.
    blown.addExplosionForce(1000, {100, 0, 0}, 10, 5);
    runSteps();
    EXPECT_TRUE(near(blown.velocity(), normalized({1, 1, 0}) * 10.0f));
}

TEST_F(PhysicsTest, AChildColliderReportsToItselfAndItsBodyAndIsNamedToTheOtherSide) {
    auto& wall = solid("Wall", {5, 0, 0}).add<Witness>();
    Body& monster = floating("Monster", kZero);
    auto& root = monster.object().add<Witness>();
    auto& fist = monster.object().create("Fist", {2, 0, 0}).add<Collider>(Shape::sphere(0.5f)).object().add<Witness>();
    wall.setEnabled(false);
    // Set on the root's collider, though it is the Fist that strikes; the body must still come
    // back at full speed.
    monster.object().get<Collider>()->setBounce(1);
    monster.setVelocity({5, 0, 0});
    runSteps(40);
    EXPECT_THAT(wall.heard, ElementsAre("touch Fist", "part Fist"));
    EXPECT_THAT(fist.heard, ElementsAre("touch Wall", "part Wall"));
    EXPECT_EQ(root.heard, fist.heard);
    EXPECT_NEAR(monster.velocity().x, -5, 0.2f);
}

TEST_F(PhysicsTest, TriggersGoByExactShapesAndBySwitching) {
    // The capsule lies along z, with radius 2. The visitor's nearest corner is at (1.7, 1.7), 2.4
    // from the axis: inside the bounding box but outside the shape.
    Object& zone = trigger("Zone", kZero, Shape::capsule(2, 8, kZero, 2));
    auto& witness = zone.add<Witness>();
    Object& visitor = floating("Visitor", {2.2f, 2.2f, 0}).object();
    runSteps(2);
    EXPECT_THAT(witness.heard, IsEmpty());

    visitor.setPosition({2.2f, 0, 0});
    runSteps(4);
    // Of four steps the first enters and the other three stay.
    EXPECT_EQ(witness.stays, 3);
    // Switching off raises no leave, but switching on again raises a second enter.
    zone.setActive(false);
    runSteps();
    zone.setActive(true);
    runSteps();
    // The capsule ends at z 4 and the visitor begins at 4.5. Doubling the zone brings its end to 8
    // and takes him in again.
    visitor.setPosition({0, 0, 5});
    runSteps();
    zone.setLocalScale(2);
    runSteps();
    visitor.destroy();
    runSteps(2);
    EXPECT_THAT(witness.heard, ElementsAre("enter Visitor", "enter Visitor", "leave Visitor", "enter Visitor"));
}

TEST_F(PhysicsTest, CollidersWithoutBodiesMeetOnlyAfterAMoveOrASwitch) {
    solid("House", kZero);
    solid("Shop", {5, 0, 0});
    auto& fire = trigger("Fire", kZero).add<Witness>();
    runSteps(2);
    EXPECT_THAT(fire.heard, IsEmpty());
    fire.object().setActive(false);
    fire.object().setActive(true);
    runSteps();
    fire.object().setPosition({5, 0, 0});
    runSteps();
    EXPECT_THAT(fire.heard, ElementsAre("enter House", "leave House", "enter Shop"));
}

TEST_F(PhysicsTest, APickupSwitchedOffByOneColliderIsNotTakenByTheNext) {
    struct Pickup : Witness {
        void onTriggerEnter(const Contact& contact) override {
            Witness::onTriggerEnter(contact);
            // Switched off in the middle of the step's events. The Tail overlaps the coin too, yet
            // its enter must not follow, while the player still hears of the first.
            object().setActive(false);
        }
    };
    auto& coin = trigger("Coin", kZero).add<Pickup>();
    auto& player = floating("Player", kZero).object().add<Witness>();
    player.object().create("Tail").add<Collider>();
    runSteps(2);
    EXPECT_THAT(coin.heard, ElementsAre("enter Player"));
    EXPECT_THAT(player.heard, ElementsAre("enter Coin"));
}

TEST_F(PhysicsTest, AGrowingBodyWalkedIntoAWallStaysOutsideAndInTouch) {
    ground();
    auto& wall = solid("Wall", {0, 0, 10}, Shape::standingBox({40, 40, 2})).add<Witness>();
    Body& monster = body("Monster", kZero, Shape::standingCapsule(1, 4));
    monster.frozenRotation = kAllAxes;
    Object& object = monster.object();
    for (int frame = 1; frame <= 240; ++frame) {
        // Pushes on at 9 a second while the scale grows to 3. The radius is then 3 and the wall's
        // face is at z 9, so the middle has to end at 6.
        object.moveBy({0, 0, 0.15f});
        object.setLocalScale(1 + float(frame) / 120);
        runFrames();
    }
    EXPECT_TRUE(near(object.position(), {0, 0, 6}, 0.4f));
    EXPECT_THAT(wall.heard, ElementsAre("touch Monster"));
    EXPECT_GT(wall.stays, 100);
}

TEST_F(PhysicsTest, TurningABodyEveryFrameDoesNotSlowIt) {
    Body& runner = floating("Runner", kZero);
    runner.frozenRotation = kAllAxes;
    runner.setVelocity({0, 0, 10});
    for (int frame = 0; frame < 120; ++frame) {
        runner.object().turnBy({0, 1, 0});
        // A query between the turn and the step; neither may cost the body any of its way, 10 x 2
        // s = 20.
        physics.ray(kZero, kUp, 1);
        runFrames();
    }
    EXPECT_NEAR(runner.object().position().z, 19.9f, 0.15f);
    EXPECT_NEAR(runner.object().euler().y, 120, 0.1f);
}

TEST_F(PhysicsTest, AKinematicBodyPushesBodiesAndTouchesStatics) {
    solid("Post", {0, 0, 3});
    Body& crate = floating("Crate", {0, 0, 6});
    Body& plough = body("Plough", kZero);
    plough.kinematic = true;
    auto& witness = plough.object().add<Witness>();
    runSeconds(3);
    for (int step = 0; step < 60; ++step) {
        // 60 moves of 0.1 end at z 6, right through the Post: a static doesn't stop a kinematic
        // body. The crate has lain still for 3 s and must give way all the same.
        plough.object().moveBy({0, 0, 0.1f});
        runSteps();
    }
    EXPECT_TRUE(near(plough.object().position(), {0, 0, 6}));
    EXPECT_GT(crate.object().position().z, 6.9f);
    EXPECT_THAT(witness.heard, testing::IsSupersetOf({"touch Post", "part Post", "touch Crate"}));
}

TEST_F(PhysicsTest, ASweptBodyHitsAThinWall) {
    auto& wall = solid("Wall", {0, 0, 21}, Shape::box({5, 5, 0.1f})).add<Witness>();
    Body& bullet = floating("Bullet", kZero, Shape::sphere(0.1f));
    bullet.swept = true;
    // 400 x 0.02 = 8 a step would put the bullet at z 8, 16 and 24, jumping clean over the wall at
    // 21.
    bullet.setVelocity({0, 0, 400});
    runSteps(5);
    EXPECT_THAT(wall.heard, testing::Contains("touch Bullet"));
    EXPECT_LT(bullet.object().position().z, 21);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsAlsoHoldForPartsOfARestingBody) {
    Collider& floor = *ground().get<Collider>();
    Body& ghost = body("Ghost", {0, 0.5f, 0});
    Body& stool = body("Stool", {5, 1.5f, 0});
    Collider& leg = stool.object().create("Leg", {0, -1, 0}).add<Collider>();
    Body& cart = body("Cart", {10, 1.5f, 0});
    cart.object().create("Wheel", {0, -1, 0}).setLayer(4).add<Collider>();
    runSeconds(3);
    EXPECT_NEAR(cart.object().position().y, 1.5f, 0.03f);

    // The bodies have come to rest, so each change has to wake those it concerns. Stool and cart
    // lose just the part hung 1 below them and drop from 1.5 to 0.5, onto their own colliders.
    physics.ignorePair(ghost.object(), floor.object());
    physics.ignorePair(floor, leg);
    physics.setLayersMeet(4, 0, false);
    runSeconds(1.5f);
    EXPECT_LT(ghost.object().position().y, -5);
    EXPECT_NEAR(stool.object().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(cart.object().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, RaysAndSweepsFindExactSurfaces) {
    struct Case {
        Shape shape;
        float height;
        Vec3 normal;
    };
    const CollisionMesh hull{{{-2, 1, -2}, {2, 1, -2}, {0, 1, 2}, {0, -1, 0}}};
    // The scale below doubles everything, offsets too. The sphere then has radius 2 and its middle
    // 1.2 aside, so above the target's origin its surface is at sqrt(4 - 1.44) = 1.6.
    for (const Case& each :
         {Case{Shape::box({900, 1, 900}), 1, kUp}, Case{Shape::sphere(1, {0.6f, 0, 0}), 1.6f, {-0.6f, 0.8f, 0}},
          Case{Shape::capsule(0.5f, 3), 3, kUp}, Case{Shape::mesh(hull), 2, kUp},
          Case{Shape::ramp({2, 2, 2}), 2, normalized({0, 1, -1})}}) {
        Object& target = solid("Target", {50, 0, 50}, each.shape).setLocalScale(2);
        const Vec3 surface{50, each.height, 50};
        const auto hit = physics.ray({50, 100, 50}, {0, -3, 0}, INFINITY);
        const auto swept = physics.sweepSphere(surface + each.normal * 5.0f, 1, -each.normal, 10);
        ASSERT_TRUE(hit && swept);
        EXPECT_TRUE(near(hit->point, surface, 0.03f));
        EXPECT_TRUE(near(hit->normal, each.normal, 0.02f));
        // The sphere starts with its middle 5 off the surface and touches with its radius of 1,
        // after 4.
        EXPECT_NEAR(swept->distance, 4, 0.05f);
        EXPECT_FALSE(physics.ray({50, 100, 50}, -kUp, 99.9f - each.height));
        EXPECT_EQ(physics.overlapSphere(surface + each.normal * 0.9f, 1).size(), 1u);
        EXPECT_THAT(physics.overlapSphere(surface + each.normal * 1.1f, 1), IsEmpty());
        target.setActive(false);
    }
}

TEST_F(PhysicsTest, QueriesObeyTheirFilter) {
    solid("Around", kZero);
    Object& far = solid("Far", {0, 0, 9}).setLayer(3);
    trigger("Zone", {0, 0, 3});
    Object& close = solid("Close", {0, 0, 6});
    // The ray starts inside Around, which must not be reported.
    const auto first = [&](QueryFilter filter) { return physics.ray(kZero, kForward, 20, filter)->object().name; };
    EXPECT_EQ(first({}), "Close");
    EXPECT_EQ(first({.triggers = true}), "Zone");
    EXPECT_EQ(first({.layers = layerMask(3)}), "Far");
    EXPECT_EQ(first({.ignore = &close}), "Far");
    // Seen by the next query without a step in between.
    far.setPosition({0, 0, 2});
    EXPECT_EQ(first({}), "Far");
    EXPECT_EQ(physics.rayAll(kZero, kForward, 20).back().object().name, "Close");
    // Turned a quarter, the long side runs along z and takes in the things at 2, 3 and 6.
    EXPECT_EQ(physics.overlapBox({0, 0, 4}, {5, 1, 1}, fromEuler(0, 90, 0), {.triggers = true}).size(), 3u);
}

TEST_F(PhysicsTest, ANewSceneHasTheDefaultSettingsAndKeepsOnlyKeptBodies) {
    ground();
    body("Left", kUp);
    Body& kept = body("Kept", {0, 2, 0});
    kept.object().keepAcrossScenes();
    physics.setGravity({0, -50, 0});
    physics.setLayersMeet(3, 4, false);
    runSeconds(3);
    world.scenes().add("Next", [](Scene&) {});
    // The new scene is empty, so Kept loses what it lay on and falls for 1 s. A speed near 9.8
    // rather than 50 shows that gravity is back to its default.
    world.scenes().load("Next");
    runSeconds(1);
    EXPECT_EQ(physics.layersMet(4), kAllLayers);
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(physics.colliderCount(), 1);
    EXPECT_NEAR(kept.velocity().y, -9.7f, 0.3f);
}

/// Makes one random change to its object, also from inside an event.
struct Meddler : Witness {
    void meddle(Object& other) {
        Object& own = object();
        const auto body = own.get<Body>();
        switch (random().below(9)) {
        case 0: return own.setActive(!own.activeSelf());
        case 1: return own.destroy();
        case 2: return body ? body->remove() : void(own.add<Body>());
        case 3: return body ? void(body->kinematic ^= true) : void();
        case 4: return void(own.setLocalScale(random().range(0.5f, 1.5f)));
        // Going under its own descendant would close a loop, so then it gives up its parent
        // instead.
        case 5: return own.setParent(other.isWithin(own) ? nullptr : &other);
        case 6: return void(own.get<Collider>()->setTrigger(random().chance(0.5f)));
        case 7: return use<Physics>().ignorePair(own, other);
        default: return own.moveBy(random().inSphere());
        }
    }
    void onContactEnter(const Contact& contact) override {
        // Logged before meddling, which may destroy this object.
        logInfo(toText(object().id()) + " touches " + toText(contact.other.id()) + " at " + toText(contact.point.y));
        if (random().chance(0.2f)) meddle(contact.other);
    }
    void onTriggerEnter(const Contact& contact) override { onContactEnter(contact); }
};

TEST(PhysicsChurn, AnyMixOfChangesIsSurvivedAndRepeatsExactly) {
    const auto run = [] {
        Journal journal;
        // Both runs use the same seed, so a difference must come from elsewhere, such as an order
        // that depends on addresses.
        World world(7);
        world.install<Physics>();
        world.create("Ground", {0, -1, 0}).add<Collider>(Shape::box({100, 2, 100}));
        const std::array shapes{Shape{}, Shape::sphere(0.5f), Shape::capsule(0.3f, 2), Shape::ramp(kOne)};
        std::vector<Ref<Meddler>> crowd(60);
        Random& random = world.random();
        for (int frame = 0; frame < 900; ++frame) {
            // An empty slot, whether not yet filled or left by a destroyed thing, gets a new
            // thing; a filled one is meddled with.
            if (auto& one = random.pick(crowd); !one) {
                Object& made = world.create("Thing", random.inSphere() * 3.0f + kUp * 3.0f);
                made.add<Collider>(random.pick(shapes));
                if (random.chance(0.7f)) made.add<Body>();
                one = made.add<Meddler>();
            } else if (const auto& other = random.pick(crowd)) {
                one->meddle(other->object());
            }
            world.use<Physics>().rayAll({0, 9, 0}, -kUp, 20);
            world.runFrame(1.0 / 60);
        }
        EXPECT_THAT(journal.entries(Channel::Faults), IsEmpty());
        return journal.take(Channel::Log);
    };
    const auto first = run();
    // Equal logs would prove little if hardly anything had touched.
    EXPECT_GT(first.size(), 500u);
    EXPECT_TRUE(first == run());
}

} // namespace
} // namespace brontar
