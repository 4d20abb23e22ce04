/*
 * Fires bullets, rockets and a fused bomb at targets placed in empty air and reads the damage from
 * the hit points they have left. Projectiles are spawned at kRange and fly forward, with targets
 * 10 ahead and neighbours 4 to the side, inside the blast but out of the line of flight. Each case
 * clears its objects and lets a moment pass, so nothing from one case can stop or be hurt by the
 * next.
 */
#include "platform/kit/Projectile.h"
#include "content/scenes/openworld/Ammunition.h"
#include "content/scenes/openworld/police/Fighters.h"
#include "openworld/combat/Damage.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/onfoot/NPCHealthManager.h"
#include "openworld/police/PoliceManAI.h"
#include "platform/physics/Collider.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

/// A firing range high above the town.
class Projectiles : public OpenWorldTest {
protected:
    static constexpr Vec3 kRange{0, 200, 0};

    DamageManager& addTarget(const std::string& tag, Vec3 offset) {
        Object& target = world().create("Target", kRange + offset);
        target.tag = tag;
        target.add<Collider>(Shape::box(kOne));
        DamageManager& health = target.add<DamageManager>();
        // Far more than the largest loss tested, 240, so no target is wrecked halfway through a
        // case.
        health.HP = 1000;
        return health;
    }
};

TEST_F(Projectiles, HurtByTheTagOfWhatTheyHit) {
    struct Case {
        const char* tag;
        int byBullet, byRocket, toNeighbourByRocket;
    };
    // A rocket hurts an enemy twice over, by the hit and by the blast; scenery swallows the blast, and what no rule
    // names, such as the player's own car or a tree, stops the rocket without setting it off.
    const Case cases[] = {{"DummyCar", 20, 120, 120},    {"PoliceCar", 20, 120, 120},
                          {"DummyObject", 20, 120, 120}, {"Enemy", 20, 240, 120},
                          {"PlayerCar", 0, 0, 0},        {"Env", 0, 0, 0},
                          {"Ground", 0, 0, 0},           {"Tree", 0, 0, 0}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.tag);
        DamageManager &target = addTarget(expected.tag, {0, 0, 10}), &neighbour = addTarget("DummyCar", {4, 0, 10});
        const Ref<Object> bullet = world().spawn(openworld::bullet(), kRange);
        pass(0.4);
        EXPECT_FALSE(bullet);
        // Reads what is left and refills it in one step, so the rocket starts from 1000 again. A
        // bullet leaves 980, which gives 20.
        EXPECT_EQ(1000 - std::exchange(target.HP, 1000), expected.byBullet);

        const Ref<Object> rocket = world().spawn(openworld::rocket(), kRange);
        pass(0.4);
        EXPECT_FALSE(rocket) << "it ends where it stops";
        EXPECT_EQ(1000 - target.HP, expected.byRocket);
        // The neighbour is never hit directly, so whatever it loses comes from the blast alone.
        EXPECT_EQ(1000 - neighbour.HP, expected.toNeighbourByRocket);
        target.object().destroy();
        neighbour.object().destroy();
        pass(0.1);
    }
}

TEST_F(Projectiles, ARocketIntoATreeHurtsNobodyBesideIt) {
    Object& tree = world().create("Tree", kRange + kForward * 10.0f);
    tree.tag = "Tree";
    tree.add<Collider>(Shape::box(kOne));
    // The near face of the tree's box is at 9.5, where the rocket stops. Feet 0.9 lower put the
    // bodies level with its flight, and 1.2 to either side is well inside the 4 at which a blast
    // hurts the neighbour above.
    const Vec3 feet = kRange + kForward * 9.5f - kUp * 0.9f;
    const Ref<NPCHealthManager> bystander = world().first<NPCHealthManager>();
    bystander->object().setPosition(feet + kRight * 1.2f);
    Object& officer = world().spawn(openworld::policeOfficer(), feet - kRight * 1.2f);
    // As once he is out of his car.
    officer.get<Collider>()->setEnabled(true);
    world().spawn(openworld::rocket(), kRange);
    pass(0.5);
    EXPECT_FALSE(bystander->Dead);
    EXPECT_FALSE(officer.get<PoliceManAI>()->dead());
}

TEST_F(Projectiles, AFuseCountsFromItsLaunchOnlyWhenItsShooterHasABody) {
    for (const bool shooterHasABody : {true, false}) {
        SCOPED_TRACE(shooterHasABody);
        const DamageManager& target = addTarget("DummyCar", {4, 0, 0});
        Object& shooter = world().create("Shooter", kRange - kUp * 3.0f);
        if (shooterHasABody) shooter.add<Collider>(Shape::box(kOne));
        const Ref<Object> bomb = world().create("Bomb", kRange);
        kit::Projectile& flight = bomb->add<kit::Projectile>();
        // Without speed the bomb hangs where it was made, so only its fuse can set it off.
        flight.speed = flight.topSpeed = 0;
        flight.owner = shooter;
        Damage& fuse = bomb->add<Damage>();
        // Hitting something no longer matters; the time in TimeActive decides.
        fuse.HitedActive = false;
        fuse.Explosive = true;
        fuse.TimeActive = 1;
        // The clock has run for far longer than the fuse since the scene began.
        pass(0.2);
        // With a body the fuse has run for 0.2 of its 1 second and the target is whole. Without
        // one the time is measured against the clock itself, which is long past 1, so the bomb has
        // already gone off.
        EXPECT_EQ(target.HP, shooterHasABody ? 1000 : 980);
        pass(1.2);
        // By 1.4 seconds both have exploded, and the loss of 20 shows that each did so just once.
        EXPECT_EQ(target.HP, 980);
        target.object().destroy();
        shooter.destroy();
        // The bomb may have removed itself when it exploded, so the reference is tested first.
        if (bomb) bomb->destroy();
        pass(0.1);
    }
}

} // namespace
} // namespace brontar
