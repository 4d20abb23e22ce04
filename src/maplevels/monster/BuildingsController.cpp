/*
 * Takes hits on a building and turns lost hit points into broken parts, noise, a task count and
 * pickups. `HandleUpdate` is the way in. It calls `fall` at the hit that takes the hit points from
 * above zero to zero or below, so a further blow to a ruin brings no second count and no more
 * pickups, though it still sounds and raises `struck`.
 */
#include "maplevels/monster/BuildingsController.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "platform/animation/Tweens.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"

namespace brontar::maplevels {
namespace {

constexpr float kBrokenPieceSeconds = 3;
constexpr float kPickupLift = 0.5f;
constexpr float kPickupSpread = 3.5f;
constexpr float kPickupThrowSeconds = 1.5f;

void switchWindowsOff(const Ref<Object>& piece) {
    if (const auto model = piece ? piece->get<Model>() : nullptr)
        model->ownMaterial()->setFloat("_EmissionStrength", 0);
}

} // namespace

Ref<BuildingsController> BuildingsController::on(const Object& tagged) {
    auto building = tagged.get<BuildingsController>();
    if (!building) logInfo("No BuildingsController component on building " + tagged.name);
    return building;
}

void BuildingsController::onStart() {
    const bool night = playedLevel().dayTime == DayNightTimes::Night;
    for (const BuildingsStruct& part : buildingParts) {
        if (!night) switchWindowsOff(part.buildingMesh);
        part.hideWreckage();
    }
    if (lights) lights->setActive(night);
}

// The first monster finds a building low from 0.5 hit points down, the others from 1. An untouched
// building of 1 point is therefore low for them but not for the first.
bool BuildingsController::IsLowBuilding() const { return hitPoints <= (saved().selectedMonster == 0 ? 0.5f : 1); }

void BuildingsController::HandleUpdate(float hitAmount, Vec3 gVector) {
    const bool wasAlive = IsAlive();
    hitPoints -= hitAmount;
    playSound("Building_Crash" + toText(random().between(0, 1)));
    if (lights) lights->setActive(false);
    if (wasAlive && !IsAlive()) fall();
    for (const BuildingsStruct& part : buildingParts) {
        // A stage breaks when the hit points reach its trigger or pass it. From 3 points, a blow
        // of 1 leaves 2 and breaks the stages with triggers of 2 and more; a rage blow of 10
        // leaves -7 and takes every stage triggered at -7 or above in one go.
        if (part.hpTrigger < hitPoints) continue;
        if (part.buildingMesh) {
            part.buildingMesh->setActive(false);
            part.buildingMesh->destroy(kBrokenPieceSeconds);
        }
        part.burst(debrisForce(gVector), random(), torqueVector);
    }
    struck.raise();
}

void BuildingsController::fall() {
    playSound(destroySounds);
    LevelManagers::Instance()->OnCrashed(objectType);
    // The monster can now run through the ruin. The contact will not report its end either, so
    // `PlayerCollidersScripts` has to drop fallen buildings from its list itself.
    if (const auto myCollider = object().get<Collider>()) myCollider->setEnabled(false);
    SpawnBonuses();
}

void BuildingsController::SpawnBonuses() {
    const Vec3 from = dropPoint(object(), kPickupLift);
    // Up to 1.75 units to either side: a draw of 0.75 gives (0.75 - 0.5) * 3.5 = 0.875.
    const auto astray = [this] { return (random().unit() - 0.5f) * kPickupSpread; };
    for (int left = random().between(2, 4); left > 0; --left) {
        Object& pickup = world().spawn(PlayerCollidersScripts::instance->radiationBonusPrefab, from);
        use<Tweens>().move(pickup, from + Vec3{astray(), object().position().y, astray()}, kPickupThrowSeconds);
    }
}

} // namespace brontar::maplevels
