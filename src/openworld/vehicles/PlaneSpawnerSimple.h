// Sends enemy planes along a line, a few at a time.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PlaneSpawnerSimple : public Component {
public:
    std::vector<Template> planePrefabs;
    Ref<Object> planeStart, planeEnd;
    int maxPlanes = 3;
    float spawnDelayMin = 2.5f, spawnDelayMax = 4.5f;
    /// How far a plane's line may lie from the given one, either way.
    float sideSpread = 25, upSpread = 8, forwardJitter = 10;
    /// The radius that should be free of other planes, which are whatever lies on the layers of `planeMask`.
    float minPlaneSeparation = 12;
    LayerMask planeMask = 0;
    int maxTries = 12;
    int currentPlanes = 0;

    /// Starts the timed spawning, and sends one plane at once if there is room.
    void OnHeliStart();
    /// Planes in the air fly on.
    void OnHeliStop() { stop(spawnRoutine); }

private:
    Routine keepSpawning();
    void spawnIfRoom();
    Vec3 freeOffset();
    Routine watch(Ref<Object> plane);

    RoutineId spawnRoutine{};
};

/// What the owner of a spawner sets it up with.
struct PlaneSupply {
    std::vector<Template> enemyPrefabs;
    int maxEnemies = 3;
    float spawnDelayMin = 2.5f, spawnDelayMax = 4.5f;
    float minSeparation = 12;
    LayerMask enemyMask = 0;
    /// Unset, they are found among the owner's children, or made there at the two local places.
    Ref<Object> enemySpawnPoint, enemyEndPoint;
    Vec3 spawnPointLocal{0, 10, 80}, endPointLocal{0, 10, 220};
    Ref<PlaneSpawnerSimple> enemySpawner;
    bool _airSpawnActive = false;

    /// Takes the owner's spawner, or adds one.
    void setUpSpawner(Object& owner);
};

/// Keeps planes coming without a helicopter, and replaces a missing one at once.
class SepPlaneSpawner : public Component, public PlaneSupply {
public:
    void onWake() override { setUpSpawner(object()); }
    void onStep() override;
};

} // namespace brontar
