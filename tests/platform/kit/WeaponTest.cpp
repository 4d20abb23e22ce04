/*
 * Fires shots from a launcher and adds up what dummies receive. The fixture gives the gun a
 * collider and a kinematic body and arms it with a fast bullet; arm() swaps in another kind. Tests
 * shoot, run time and then read the damage or the events heard.
 */
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "support/WorldTest.h"

namespace brontar::kit {
namespace {

using testing::ElementsAre;

struct Dummy : DamageReceiver {
    float damage = 0;
    void receive(const Blow& blow) override { damage += blow.damage; }
};

struct Listener : Component {
    std::vector<std::string> heard;
    void onContactEnter(const Contact& contact) override { heard.push_back("touch " + contact.other.name); }
    void onTriggerEnter(const Contact& contact) override { heard.push_back("enter " + contact.other.name); }
};

class WeaponTest : public WorldTest {
protected:
    WeaponTest() {
        gun.object().add<Collider>(Shape::box({2, 2, 2}));
        gun.object().add<Body>().kinematic = true;
        arm([](Projectile& bullet) { bullet.speed = 500; });
    }
    void arm(std::function<void(Projectile&)> tune) {
        // The recipe is kept for later shots, so it holds its own copy of tune. Damage is set
        // first, so tune may change it.
        gun.projectile = {"Shot", [tune](Object& root) {
                              auto& shot = root.add<Projectile>();
                              shot.damage = 30;
                              tune(shot);
                          }};
    }
    Dummy& dummy(Vec3 at, Vec3 size = kOne) {
        return world.create("Dummy", at).add<Collider>(Shape::box(size)).object().add<Dummy>();
    }

    Launcher& gun = world.create("Gun").add<Launcher>();
};

TEST_F(WeaponTest, HeldFireKeepsTheRateAndReloads) {
    gun.secondsBetweenShots = 0.25f;
    gun.clipSize = 3;
    gun.reloadSeconds = 1;
    std::vector<int> frames;
    // Frames are 1/60 s: 0.25 s is 15 frames, and the clip of 3 is empty after frame 30. The 1 s
    // reload puts the next shot at 30 + 60 = 90.
    for (int frame = 0; frame < 110; ++frame, runFrames())
        if (gun.shoot()) frames.push_back(frame);
    EXPECT_THAT(frames, ElementsAre(0, 15, 30, 90, 105));
    runSeconds(3.1f);
    EXPECT_FALSE(world.first<Projectile>());
}

TEST_F(WeaponTest, ABulletPassesTriggersAndStopsAtTheFirstThinSolid) {
    auto& zone = world.create("Zone", {0, 0, 22}).add<Collider>().setTrigger(true).object().add<Listener>();
    // At speed 500 the bullet covers 10 in 0.02 s, far more than the 0.05 thickness, so testing
    // just the places where it ends up would miss the wall.
    Dummy &front = dummy({0, 0, 24}, {1, 1, 0.05f}), &behind = dummy({0, 0, 26});
    auto& wall = front.object().add<Listener>();
    gun.shoot();
    runSeconds(0.3f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Shot(Clone)"));
    EXPECT_THAT(wall.heard, ElementsAre("touch Shot(Clone)"));
    EXPECT_EQ(front.damage, 30);
    EXPECT_EQ(behind.damage, 0);
    EXPECT_FALSE(world.first<Projectile>());

    // Lies wholly within the gun's own box, so the shot must hit at that range without being spent
    // on the gun.
    Dummy& pointBlank = dummy({0, 0, 0.3f});
    gun.shoot();
    runSeconds(0.3f);
    EXPECT_EQ(pointBlank.damage, 30);
}

TEST_F(WeaponTest, AMissileHomesAndItsBlastReachesEachNeighbourOnce) {
    arm([](Projectile& missile) {
        missile.speed = 20;
        missile.acceleration = 30;
        missile.turnRate = 120;
        missile.blastRadius = 6;
    });
    Dummy &prey = dummy({30, 10, 50}), &neighbour = dummy({34, 10, 50}), &far = dummy({45, 10, 50});
    // A second collider on the same neighbour: hit once for each, it would take about 34 instead
    // of 17.
    neighbour.object().create("Arm").add<Collider>();
    Body& body = neighbour.object().add<Body>();
    body.useGravity = false;
    gun.target = prey.object();
    gun.shoot();
    runSeconds(2);
    EXPECT_NEAR(prey.damage, 30, 1);
    EXPECT_NEAR(neighbour.damage, 17, 3);
    EXPECT_GT(body.velocity().x, 1);
    EXPECT_EQ(far.damage, 0);
}

TEST_F(WeaponTest, AssistGoesForAVisibleTaggedTargetNearTheLine) {
    Dummy &hidden = dummy({2, 0, 50}), &open = dummy({-6, 0, 50}), &wide = dummy({10, 0, 20});
    for (Dummy* each : {&hidden, &open, &wide}) each->object().tag = "Enemy";
    // Untagged, and exactly on the line to hidden: 2 x 40 / 50 = 1.6. Of the others, open is 7
    // degrees off the gun's line and wide 27.
    dummy({1.6f, 0, 40});
    gun.assistTags = {"Enemy"};
    gun.shoot();
    runSeconds(0.5f);
    EXPECT_EQ(open.damage, 30);
}

} // namespace
} // namespace brontar::kit
