/*
 * Wears a building down hit by hit and pays the player when a monster's blow leaves it without hit
 * points. Both kinds of hit go through takeHit and then breakParts, but only HandleUpdate can
 * reach fall. There the payout splits: the runner side gets pickups and level score from its host,
 * while a city level also draws for a fire charge or health. Both sides throw their pickups
 * through throwPickups, with their own scatter.
 */
#include "smash/citysmash/Building.h"

#include "frame/AudioClipManager.h"
#include "platform/animation/Tweens.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {
namespace {

constexpr float kMarkerAfterSeconds = 30;

constexpr float kPickupLift = 2.5f;
constexpr float kPickupJumpSeconds = 1.5f;
constexpr float kPickupStaggerSeconds = 0.5f;

/// Both draws of a reward run from 0 to this.
constexpr int kHighestDraw = 11;
constexpr int kHealthDraw = 4;
constexpr int kFireChargeDraw = 6;
struct HealthPrize {
    int secondDraw;
    float health;
};
// Looked up only after a first draw of 4: a second draw of 6 then gives 4 health, and one of 2
// gives 3.
constexpr HealthPrize kHealthPrizes[]{{6, 4}, {2, 3}};

// An object with a model stays active and only stops being drawn. One without a model is switched
// off whole.
void hideIntactPart(Object& part) {
    if (const auto renderer = part.get<Model>()) renderer->setEnabled(false);
    else part.setActive(false);
    if (const auto collider = part.get<Collider>()) collider->setEnabled(false);
}

} // namespace

// Has one spread for each pickup, so it must hold as many as the highest count throwPickups can
// draw.
struct Building::Scatter {
    float jumpHeight;
    /// How far each pickup may land, on x and on z.
    std::array<float, 3> spreads;
};

Ref<Building> Building::on(const Object& tagged) {
    auto building = tagged.get<Building>();
    if (!building) logInfo("No BuildingController component on building " + tagged.name);
    return building;
}

void Building::onStart() {
    // Fetched before the early return, so that fall can switch the collider off where there is no
    // city level too.
    myCollider = object().get<Collider>();
    const Ref<GamePlay_Handler>& level = GamePlay_Handler::instance;
    if (!level) return;
    if (gasStation && level->GasStationScore > 0) callAfter<&Building::Onhexagonfx>(kMarkerAfterSeconds);
    for (const BuildingStructure& part : buildingParts) part.hideWreckage();
}

void Building::Onhexagonfx() {
    if (Hexagonefx) Hexagonefx->setActive(true);
}

void Building::HandleUpdate(float hitAmount, Vec3 direction) {
    // Comes first, because both the test for falling and the choice of parts read the lowered hit
    // points.
    takeHit(hitAmount);
    // Every blow that leaves it down pays again, as a rage's second blow on a listed building does.
    if (!IsAlive()) fall();
    breakParts(debrisForce(direction));
}

void Building::TankHitHandleUpdate(float hitAmount, Vec3 direction) {
    takeHit(hitAmount);
    breakParts(direction);
}

void Building::takeHit(float hitAmount) {
    hitPoints -= hitAmount;
    AudioClipManager::playIfPresent("Building_Crash" + toText(random().between(0, 1)));
    // Listeners see the new hit points, but the parts this hit breaks are still standing.
    struck.raise();
}

void Building::fall() {
    if (myCollider) myCollider->setEnabled(false);
    if (Hexagonefx) Hexagonefx->setActive(false);
    if (onRunnerSide(prefs())) {
        // Without a host there is no payout, though the collider and marker are already off.
        if (!RunnerHost::current) return;
        BonusSpawnScale();
        RunnerHost::current->addLevelScore(Score);
    } else if (GamePlay_Handler::instance) {
        BonusSpawn();
        RadRandom();
        GamePlay_Handler::AddCurrentLevelScore(Score);
    }
}

void Building::breakParts(Vec3 force) {
    for (const BuildingStructure& part : buildingParts) {
        // A part goes once the hit points are down to its trigger: at 3 left, triggers of 3 and 5
        // break and one of 2 holds. The test keeps no record, so later hits pass over the same
        // parts again.
        if (part.hpTrigger < hitPoints) continue;
        if (part.buildingMesh) hideIntactPart(*part.buildingMesh);
        part.burst(force, random(), torqueVector);
    }
}

// Needs a level instance with its monster set, and fall checks only the instance.
void Building::BonusSpawn() { throwPickups(*GamePlay_Handler::instance->PlayerBrontar, {30, {70, 70, 70}}); }

void Building::BonusSpawnScale() { throwPickups(RunnerHost::current->runnerMonster(), {5, {5.5f, 10.5f, 15.5f}}); }

// The monster must carry a Player_Controller, whose pickup template may be empty, in which case
// nothing is thrown.
void Building::throwPickups(const Object& monster, const Scatter& scatter) {
    const Template& pickup = monster.get<Player_Controller>()->RadiationBonus;
    if (!pickup) return;
    const Vec3 origin = dropPoint(object(), kPickupLift);
    const int count = random().between(2, 3);
    for (int i = 0; i < count; ++i) {
        const float spread = scatter.spreads.at(std::size_t(i));
        const Vec3 offset{random().range(-spread, spread), object().position().y, random().range(-spread, spread)};
        // All pickups are spawned at once but leave one after another, at 0, 0.5 and 1 second.
        use<Tweens>()
            .jump(world().spawn(pickup, origin), origin + offset, scatter.jumpHeight, kPickupJumpSeconds)
            .delay(float(i) * kPickupStaggerSeconds);
    }
}

void Building::RadRandom() {
    Rand = random().between(0, kHighestDraw);
    RandIn = random().between(0, kHighestDraw);
    RandomAnim(Rand, RandIn);
}

// The two first draws that pay are different numbers, so one call gives a fire charge or health,
// not both. Other draws give nothing.
void Building::RandomAnim(int Ran, int Ran1) {
    const Ref<Player_Controller>& monster = Player_Controller::instance;
    if (!monster) return;
    if (Ran == kFireChargeDraw) monster->FirePowerBonus();
    for (const HealthPrize& prize : kHealthPrizes)
        if (Ran == kHealthDraw && Ran1 == prize.secondDraw) monster->AddHealth(prize.health);
}

} // namespace brontar
