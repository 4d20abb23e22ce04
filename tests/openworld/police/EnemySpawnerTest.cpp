/*
 * Runs an enemy spawner around a player and checks when groups appear, where they stand and when
 * they are brought back or destroyed. The fixture wires up the player and a bare prefab, and the
 * tests then only move objects and let time pass. Distances are measured on the flat, because
 * enemies stand on the ground while the player floats at height 7.
 */
#include "openworld/combat/EnemySpawner.h"
#include "openworld/combat/EnemyHealth.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class EnemySpawnerTest : public WorldTest {
protected:
    EnemySpawnerTest() {
        // Two high and centred one below zero, so the top lies at height 0. At x = 200, where the
        // leash tests go, there is no ground.
        world.create("Ground").add<Collider>(Shape::box({100, 2, 100}, -kUp));
        spawner.player = player;
        spawner.enemyPrefab = {{"Enemy", [](Object&) {}}};
    }
    float rangeOf(int enemy) const {
        return length(flat(spawner.activeEnemies.at(enemy)->position() - player.position()));
    }

    Object& player = world.create("Player", {0, 7, 0});
    EnemySpawner& spawner = world.create("Spawner").add<EnemySpawner>();
};

TEST_F(EnemySpawnerTest, AGroupComesAMinuteAfterTheLastIsGone) {
    for (int group = 0; group < 2; ++group) {
        // Nothing at 59 s and a pair at 61 s. The second round repeats this from the moment the
        // last enemy is destroyed.
        runSeconds(59);
        EXPECT_EQ(spawner.GetActiveEnemyCount(), 0);
        runSeconds(2);
        ASSERT_EQ(spawner.GetActiveEnemyCount(), 2);
        EXPECT_NEAR(rangeOf(0), 10, 0.01f);
        EXPECT_NEAR(spawner.activeEnemies[0]->position().y, 0.5f, 0.01f);
        EXPECT_GE(distance(spawner.activeEnemies[0]->position(), spawner.activeEnemies[1]->position()), 3);

        spawner.activeEnemies[0]->destroy();
        // Longer than the minute, to show that one survivor holds the next group back.
        runSeconds(70);
        ASSERT_EQ(spawner.GetActiveEnemyCount(), 1);
        spawner.activeEnemies[0]->destroy();
    }
}

TEST_F(EnemySpawnerTest, TheLeashBringsBackOnlyThoseWhoStayAway) {
    spawner.ForceRespawn();
    player.setPosition({200, 7, 0});
    runSeconds(4);
    // Back to 20 from the player after four seconds away, which starts this enemy's time afresh.
    // The other stays away for 5.5 s in all and is moved to 10.
    spawner.activeEnemies[0]->setPosition({180, 7, 0});
    runSeconds(1.5f);
    EXPECT_NEAR(rangeOf(0), 20, 0.01f);
    EXPECT_NEAR(rangeOf(1), 10, 0.01f);
    EXPECT_EQ(spawner.activeEnemies[1]->position().y, 7) << "over empty space it keeps the player's height";
}

TEST_F(EnemySpawnerTest, TheLeashHoldsAgainAfterAMission) {
    spawner.ForceRespawn();
    player.setPosition({200, 7, 0});
    runSeconds(1);
    // Switching the object off and on interrupts the spawner's work; the leash must take hold
    // again by itself and fetch the enemy within six seconds.
    spawner.object().setActive(false);
    spawner.object().setActive(true);
    runSeconds(6);
    EXPECT_NEAR(rangeOf(0), 10, 0.01f);
}

TEST_F(EnemySpawnerTest, APooledEnemyIsDestroyedAfterHisDeath) {
    spawner.InitializePool();
    const Ref<Object> enemy = spawner.GetInactiveEnemy();
    enemy->setActive(true);
    // Once active, he may not be handed out a second time.
    EXPECT_NE(spawner.GetInactiveEnemy(), enemy);
    enemy->get<EnemyHealth>()->TakeDamage(100);
    runSeconds(2.1f);
    // The reference is empty because the object is destroyed, not put back into the pool.
    EXPECT_FALSE(enemy);
}

} // namespace
} // namespace brontar
