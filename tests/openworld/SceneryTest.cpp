/*
 * Moves bodies through a small physics world and checks the effect on scenery: a tree that falls
 * only to one kind of walker, and a tank track whose texture scrolls with the speed.
 */
#include "openworld/hub/Scenery.h"

#include "openworld/Tags.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

using SceneryTest = WorldTest;

TEST_F(SceneryTest, OnlyTheMonsterFellsATree) {
    const Ref<Object> tree = world.create("Tree");
    tree->add<Collider>(Shape::standingBox({1, 6, 1}));
    tree->add<TreeHit>();
    for (const char* tag : {tags::kPlayer, tags::kBrontar}) {
        // The same tree serves both rounds, so in the second round this shows that the player's
        // walker left it standing.
        EXPECT_FALSE(tree->get<Body>());
        Object& walker = world.create("Walker", {0, 3, -2});
        walker.tag = tag;
        walker.add<Collider>(Shape::sphere(1));
        walker.add<Body>().setVelocity(kForward * 10.0f);
        runSeconds(0.3f);
        walker.destroy();
    }
    EXPECT_TRUE(tree->get<Body>());
    runSeconds(2);
    // Once felled, the tree is removed within two seconds.
    EXPECT_FALSE(tree);
}

TEST_F(SceneryTest, ATrackInReverseWrapsRound) {
    Object& tank = world.create("Tank").setEuler({0, 90, 0});
    auto& track = tank.add<TankChainAnimation>();
    track.leftChainMat = std::make_shared<Material>();
    track.tankRigidbody = tank.add<Body>();
    track.tankRigidbody->setVelocity(kRight * -13.0f);
    runSeconds(1);
    // The tank faces along kRight and moves the other way. The offset must wrap to a positive
    // fraction rather than go below zero.
    EXPECT_NEAR(track.leftChainMat->uvOffset.y, 0.7f, 0.03f);
}

} // namespace
} // namespace brontar
