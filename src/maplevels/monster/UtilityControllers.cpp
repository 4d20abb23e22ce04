/*
 * Wrecks a utility when the monster touches it: sounds, debris, a report to the level manager and,
 * for enemies, a chance of pickups. Trees take a shorter path, answering to another tag, showing
 * their wreckage and giving it a physics body.
 */
#include "maplevels/monster/UtilityControllers.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/monster/Tags.h"
#include "maplevels/sound/SoundsManager.h"
#include "platform/physics/Body.h"

namespace brontar::maplevels {
namespace {

constexpr float kGrowlChance = 0.15f;
constexpr float kPickupLift = 0.5f;
/// Each charge lies this much above the one before.
constexpr float kChargeStep = 0.6f;
// Above zero, so that a probability of 0 never passes the `<=` in `SpawnBonuses`, while a
// probability of 1 always does.
constexpr float kLeastDraw = 0.0001f;

} // namespace

void UtilityControllers::onStart() {
    Wreckable::onStart();
    object().tag = kUtilityTag;
    if (lights) lights->setActive(playedLevel().dayTime == DayNightTimes::Night);
}

void UtilityControllers::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(kMonsterTag)) HandleUpdate(contact.other.forward());
}

void UtilityControllers::HandleUpdate(Vec3 gVector) {
    // Without this check, another contact with the same wreck would report it to the level again
    // and could drop more pickups.
    if (!intact()) return;
    playSound(destroySounds);
    rndSounds = random().unit();
    if (rndSounds < kGrowlChance) playSound("Brontar_Breath");
    if (lights) lights->setActive(false);
    shatter(gVector);
    LevelManagers::Instance()->OnCrashed(objectType);
    if (objectType == LevelTasksTypes::Enemies) SpawnBonuses();
}

void UtilityControllers::SpawnBonuses() {
    Vec3 place = dropPoint(object(), kPickupLift);
    const auto mayDrop = [&](float probability, const Template& pickup) {
        // `place` rises only when something spawns. Two pickups lie 0.6 and 1.2 above the drop
        // point, and a fire breath charge alone lies at 0.6.
        if (random().range(kLeastDraw, 1) <= probability) world().spawn(pickup, place += kUp * kChargeStep);
    };
    const LevelManagers& levels = *LevelManagers::Instance();
    mayDrop(levels.rageBonusSpawnProbability, PlayerCollidersScripts::instance->rageBonusPrefab);
    mayDrop(levels.firebreathBonusSpawnProbability, PlayerCollidersScripts::instance->fireBreathBonusPrefab);
}

void TreeController::onContactEnter(const Contact& contact) {
    if (!contact.other.hasTag(kTreeFellerTag)) return;
    HandleUpdate(contact.other.forward());
    AddRigidbodyToBrokenMesh();
}

void TreeController::AddRigidbodyToBrokenMesh() {
    // A tree can be touched repeatedly, and its mesh gets a body only the first time.
    if (!brokenMesh->get<Body>()) brokenMesh->add<Body>(1.0f);
}

} // namespace brontar::maplevels
