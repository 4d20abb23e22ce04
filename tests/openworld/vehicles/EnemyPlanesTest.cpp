/*
 * Checks how many enemy planes a spawner keeps in the air while the helicopter runs, and how a
 * plane leaves: at the end of its line, after fatal damage, or by being destroyed. The fixture
 * builds a spawner whose planes fly from a start point to an end point, and the tests count the
 * live planes against the spawner's own count.
 */
#include "openworld/vehicles/EnemyPlane.h"
#include "openworld/vehicles/PlaneSpawnerSimple.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

constexpr int kPlaneLayer = 9;

class EnemyPlanes : public WorldTest {
protected:
    /// Its line is too long to be flown within a test, unless `length` says otherwise.
    PlaneSpawnerSimple& addSpawner(float length = 20000) {
        Object& owner = world.create("Helicopter");
        auto& spawner = owner.add<PlaneSpawnerSimple>();
        // Planes are built in code, on the layer that planeMask names below; the two must agree
        // for the spawner's mask to cover its own planes.
        spawner.planePrefabs = {{"Plane", [](Object& root) {
                                     root.setLayer(kPlaneLayer).add<Collider>(Shape::sphere(2));
                                     root.add<PlaneFlyOptimized>();
                                     root.add<EnemyDamageSimple>();
                                 }}};
        spawner.planeStart = owner.create("EnemySpawnPoint", {0, 100, 80});
        spawner.planeEnd = owner.create("EnemyEndPoint", {0, 100, 80 + length});
        spawner.planeMask = layerMask(kPlaneLayer);
        runFrames();
        return spawner;
    }
    std::vector<Ref<PlaneFlyOptimized>> planes() { return world.all<PlaneFlyOptimized>(); }
};

TEST_F(EnemyPlanes, NoMoreThanTheirShareFlyAndAPlaneThatGoesMakesRoomUntilTheHelicopterStops) {
    PlaneSpawnerSimple& spawner = addSpawner();
    spawner.OnHeliStart();
    EXPECT_EQ(planes().size(), 1) << "one at once";
    spawner.OnHeliStart();
    EXPECT_EQ(planes().size(), 2) << "a second start runs no second routine, but may send one more";
    runSeconds(20);
    EXPECT_EQ(planes().size(), 3);
    EXPECT_EQ(spawner.currentPlanes, 3);

    // Nothing tells the spawner of this loss, so the count must drop because the object has gone.
    planes().front()->object().destroy();
    runFrames(2);
    EXPECT_EQ(spawner.currentPlanes, 2);
    runSeconds(5);
    EXPECT_EQ(planes().size(), 3);

    spawner.OnHeliStop();
    planes().front()->object().destroy();
    // Five seconds were enough for a replacement earlier, so ten without one show that spawning
    // has stopped.
    runSeconds(10);
    EXPECT_EQ(planes().size(), 2) << "those in the air fly on, and none follows";
}

TEST_F(EnemyPlanes, ACrowdedStartStillGetsAPlane) {
    PlaneSpawnerSimple& spawner = addSpawner();
    // The sphere surrounds the start point for 200 m on the plane layer, so a search for a free
    // place near it finds none.
    world.create("Crowd", spawner.planeStart->position()).setLayer(kPlaneLayer).add<Collider>(Shape::sphere(200));
    spawner.OnHeliStart();
    EXPECT_EQ(spawner.currentPlanes, 1);
}

TEST_F(EnemyPlanes, APlaneAtTheEndOfItsLineGoesButADyingOneWaitsForItsEnd) {
    PlaneSpawnerSimple& spawner = addSpawner(60);
    spawner.OnHeliStart();
    // A Ref turns false once its object is destroyed, so it can be asked about a plane that has
    // gone.
    const Ref<Object> flier = planes().front()->object();
    runSeconds(7);
    EXPECT_FALSE(flier) << "60 m at 10 to 18 m/s";

    spawner.OnHeliStart();
    const Ref<Object> dying = planes().front()->object();
    // Even at 18 m/s the 60 m line takes over 3.3 seconds, so a plane gone within 2.5 seconds went
    // because of the damage and not by arriving.
    dying->get<EnemyDamageSimple>()->TakeDamage(3);
    runSeconds(1.5f);
    EXPECT_TRUE(dying) << "it stops where it was hit";
    runSeconds(1);
    EXPECT_FALSE(dying);
}

TEST_F(EnemyPlanes, AShotPlaneTakesItsExplosionWithIt) {
    PlaneSpawnerSimple& spawner = addSpawner();
    spawner.OnHeliStart();
    Object& plane = planes().front()->object();
    EnemyDamageSimple& damage = *plane.get<EnemyDamageSimple>();
    damage.body = plane.create("Body");
    damage.explosionPrefab = {"Explosion", [](Object&) {}};
    damage.OnHitDamage(plane);
    const Ref<Object> explosion = world.findByName("Explosion(Clone)");
    ASSERT_TRUE(explosion);
    // Being a child of the plane is what makes the explosion vanish with it.
    EXPECT_EQ(explosion->parent(), &plane);
    EXPECT_FALSE(damage.body->activeSelf());
    plane.destroy();
    runFrames();
    EXPECT_FALSE(explosion);
}

} // namespace
} // namespace brontar
