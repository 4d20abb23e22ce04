/*
 * Spawns planes at a start point and sends each to an end point, both shifted by the same random
 * offset. A timer routine and OnHeliStart both go through spawnIfRoom, which keeps to maxPlanes; a
 * watch routine for each plane gives its place back when it is gone. PlaneSupply carries the
 * settings over from the owner, be it a helicopter or SepPlaneSpawner.
 */
#include "openworld/vehicles/PlaneSpawnerSimple.h"

#include "openworld/vehicles/EnemyPlane.h"
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

constexpr float kFirstAttemptSeconds = 0.2f;
constexpr float kSlowestPlane = 10, kFastestPlane = 18;

Ref<Object> pointOn(Object& owner, Ref<Object> given, const char* name, Vec3 localPlace) {
    // A given point wins, then a child of that name, and only then is one made.
    if (!given) given = owner.findChild(name);
    return given ? given : owner.create(name, localPlace);
}

} // namespace

void PlaneSpawnerSimple::OnHeliStart() {
    // A second start while the timer runs adds no second timer, but still tries for a plane at
    // once.
    if (!running(spawnRoutine)) spawnRoutine = run(keepSpawning());
    spawnIfRoom();
}

Routine PlaneSpawnerSimple::keepSpawning() {
    co_await waitSeconds(kFirstAttemptSeconds);
    while (true) {
        spawnIfRoom();
        co_await waitSeconds(random().range(spawnDelayMin, spawnDelayMax));
    }
}

Vec3 PlaneSpawnerSimple::freeOffset() {
    // The offset is laid out along the parent's level axes, so a tilted helicopter does not tilt
    // the spread.
    const Object& frame = planeStart->parent() ? *planeStart->parent() : *planeStart;
    const Vec3 right = normalized(flat(frame.right())), forward = normalized(flat(frame.forward()));
    const auto within = [this](float spread) { return random().range(-spread, spread); };
    Vec3 offset = kZero;
    for (int attempt = 0; attempt < std::max(maxTries, 1); ++attempt) {
        const Vec3 drawn{within(sideSpread), within(upSpread), within(forwardJitter)};
        offset = right * drawn.x + kUp * drawn.y + forward * drawn.z;
        // Without a separation or a layer to look on, the first draw is taken.
        if (minPlaneSeparation <= 0.01f || planeMask == 0) break;
        const QueryFilter planes{.layers = planeMask, .triggers = true};
        if (use<Physics>().overlapSphere(planeStart->position() + offset, minPlaneSeparation, planes).empty()) break;
    }
    // If no try found free space, the last draw is used, so a crowded sky does not hold up
    // spawning.
    return offset;
}

void PlaneSpawnerSimple::spawnIfRoom() {
    if (currentPlanes >= maxPlanes || planePrefabs.empty() || !planeStart || !planeEnd) return;
    const Vec3 offset = freeOffset();
    Object& plane = world().spawn(random().pick(planePrefabs), planeStart->position() + offset);
    const auto mover = plane.get<PlaneFlyOptimized>();
    // A plane that cannot fly is removed before it is counted, as no watch would lower the count
    // for it.
    if (!mover) return plane.destroy();
    mover->speed = random().range(kSlowestPlane, kFastestPlane);
    // The same offset at both ends keeps the path parallel to the given line.
    mover->FlyTo(planeEnd->position() + offset);
    ++currentPlanes;
    run(watch(plane));
}

Routine PlaneSpawnerSimple::watch(Ref<Object> plane) {
    while (plane) co_await waitFrame();
    // The reference turns empty once the plane is destroyed, so arriving and being shot down both
    // free a place.
    --currentPlanes;
}

void PlaneSupply::setUpSpawner(Object& owner) {
    enemySpawnPoint = pointOn(owner, enemySpawnPoint, "EnemySpawnPoint", spawnPointLocal);
    enemyEndPoint = pointOn(owner, enemyEndPoint, "EnemyEndPoint", endPointLocal);
    enemySpawner = owner.get<PlaneSpawnerSimple>();
    if (!enemySpawner) enemySpawner = owner.add<PlaneSpawnerSimple>();

    PlaneSpawnerSimple& spawner = *enemySpawner;
    // The settings are copied here once; later changes to the supply do not reach the spawner.
    spawner.planePrefabs = enemyPrefabs;
    spawner.planeStart = enemySpawnPoint;
    spawner.planeEnd = enemyEndPoint;
    spawner.maxPlanes = maxEnemies;
    spawner.spawnDelayMin = spawnDelayMin;
    spawner.spawnDelayMax = spawnDelayMax;
    spawner.minPlaneSeparation = minSeparation;
    spawner.planeMask = enemyMask;
    spawner.maxTries = 12;
}

void SepPlaneSpawner::onStep() {
    _airSpawnActive = true;
    // Called every step, so a free place is filled in the next step rather than after the spawn
    // delay.
    enemySpawner->OnHeliStart();
}

} // namespace brontar
