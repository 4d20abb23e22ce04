// What the monster wrecks at a touch. A utility counts for a task: a car, a boat, a crane, one of the army's vehicles.
// A tree counts for nothing.
#pragma once

#include "frame/Breakage.h"
#include "maplevels/levels/Level.h"

namespace brontar::maplevels {

class UtilityControllers : public Wreckable {
public:
    UtilityControllers() : Wreckable(2) {}

    LevelTasksTypes objectType = LevelTasksTypes::None;
    int scoreValue = 10;
    /// A name in the sound bank, or empty.
    std::string destroySounds;
    /// On at night, until it is wrecked. May be unset.
    Ref<Object> lights;
    /// The last draw for the monster's growl, from 0 to 1.
    float rndSounds = 0;

    /// Wrecks it, once, throwing the debris up and along `gVector`.
    void HandleUpdate(Vec3 gVector);
    /// By chance, a charge of rage and one of fire breath.
    void SpawnBonuses();

    void onStart() override;
    void onContactEnter(const Contact& contact) override;
};

/// The tree that stands is the one that falls, so its `brokenMesh` is its `buildingMesh`.
class TreeController : public Wreckable {
public:
    TreeController() : Wreckable(2) {}

    void HandleUpdate(Vec3) { showWreckage(); }
    void AddRigidbodyToBrokenMesh();

    void onContactEnter(const Contact& contact) override;
};

} // namespace brontar::maplevels
