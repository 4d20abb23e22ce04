// What the monster does to the things it touches: attacks, rage and the level's counters.
#include "smash/monster/Player_Controller.h"

#include "platform/animation/Animator.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/MonsterMotions.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kBlowHitPoints = 10;
// Rage and walls overwrite SpeedValues with these fixed speeds; the value held before is not
// restored.
constexpr float kSpeedInRage = 40;
constexpr float kSpeedAfterRage = 15;
constexpr float kSpeedAfterWall = 12.25f;
/// In the runner, buildings heed the monster only when the length of its scale vector is above this.
constexpr float kSmashingSize = 70;
/// In the runner, immediate smashes count only while the size slider is below this.
constexpr float kCountingSizeSetting = 0.7f;

using Level = GamePlay_Handler;

/// A counter never passes its target.
void countTowards(int Level::*count, int Level::*target, void (Level::*increment)()) {
    // Does nothing in a scene without a level. At 4 of 5 the increment runs; at 5 of 5 it is
    // skipped.
    Level* level = Level::instance.get();
    if (level && level->*count < level->*target) (level->*increment)();
}

} // namespace

void Player_Controller::UpdateScore() {
    countTowards(&Level::currentBuildingCount, &Level::BuildingScore, &Level::IncrementBuildingCount);
}
void Player_Controller::UpdateGasStationScore() {
    countTowards(&Level::currentGasStationCount, &Level::GasStationScore, &Level::IncrementGasStationCount);
}
void Player_Controller::UpdateVehicleScore() {
    countTowards(&Level::currentVehiclesCount, &Level::VehicleScore, &Level::IncrementVehiclesCount);
}
void Player_Controller::UpdateHeliScore() {
    countTowards(&Level::currentHeliCount, &Level::HeliScore, &Level::IncrementHeliCount);
}
void Player_Controller::UpdateTankScore() {
    countTowards(&Level::currentTankCount, &Level::TankScore, &Level::IncrementTanksCount);
}

// A gas station is attacked whatever the monster's size, while a building needs tooSmallToSmash to
// be false. Without rage the contact only joins the pending attack and the damage comes later in
// AttackFinish; in a rage the blow lands at once.
void Player_Controller::onContactEnter(const Contact& contact) {
    Object& other = contact.other;
    const bool gasStation = other.hasTag(tags::kGasStation);
    if (gasStation || (other.hasTag(tags::kBuilding) && !tooSmallToSmash())) {
        const Ref<Building> building = Building::on(other);
        if (!building) return;
        if (!raging()) joinAttack(*building);
        else if (gasStation) CollisionGas(building);
        else CollisionHandle(building);
    } else if (other.hasTag(tags::kVehicles)) UpdateVehicleScore();
    else if (other.hasTag(tags::kHeli)) UpdateHeliScore();
    else if (other.hasTag(tags::kTank)) UpdateTankScore();
    else if (other.hasTag(tags::kBoundaryWall)) SpeedValues = 0;
    else if (other.hasTag(tags::kParkedCar) && OpenWorldHost::current) OpenWorldHost::current->wreckParkedCar(other);
}

void Player_Controller::onContactStay(const Contact& contact) {
    // Gas stations are left out here, so they are attacked on first contact only.
    if (!contact.other.hasTag(tags::kBuilding) || tooSmallToSmash()) return;
    const Ref<Building> building = Building::on(contact.other);
    if (!building) return;
    // Picks up a building still being touched after its entry was dropped from the list, for
    // instance by a flush in a rage. In a rage, only the runner keeps striking for as long as the
    // contact lasts.
    if (!raging()) joinAttack(*building);
    else if (onRunnerSide(prefs())) CollisionHandle(building);
}

void Player_Controller::onContactLeave(const Contact& contact) {
    const Object& other = contact.other;
    // Ends the stop that touching the wall began in onContactEnter.
    if (other.hasTag(tags::kBoundaryWall)) SpeedValues = kSpeedAfterWall;
    else if ((other.hasTag(tags::kBuilding) || other.hasTag(tags::kGasStation)) && m_collidedWith.empty())
        AttackingHit = false;
}

// Outside the runner size never matters. The limit applies to the vector's length: a scale of 40
// on each axis gives about 69.3 and is too small, while 41 gives about 71.0 and is enough.
bool Player_Controller::tooSmallToSmash() const {
    if (!onRunnerSide(prefs())) return false;
    const Object& monster = RunnerHost::current ? RunnerHost::current->runnerMonster() : object();
    return length(monster.localScale()) <= kSmashingSize;
}

void Player_Controller::joinAttack(Building& building) {
    // Contact repeats while the monster stands at a building, so without this test the list would
    // fill with duplicates and a new attack would be picked each time.
    if (std::ranges::find(m_collidedWith, &building, &Ref<Building>::get) != m_collidedWith.end()) return;
    m_collidedWith.emplace_back(building);
    AttackingHit = true;
    RandomAttackAnim(building);
}

void Player_Controller::RandomAttackAnim(Ref<Building> controller) {
    if (OpenWorldHost::current) OpenWorldHost::current->monsterAttacked();
    // A missing building counts as nearly down and gets a finishing attack.
    const bool finishing = !controller || controller->IsLowBuilding();
    m_Animator->setInt(motions::kAttackNum, finishing ? random().between(3, 4) : random().between(1, 2));
}

void Player_Controller::AttackToFinish(int attack, float delay) {
    run<&Player_Controller::WaitToFinish>(attack, delay);
}

// The list is read only after the delay, so buildings that join in the meantime take the blow too.
Routine Player_Controller::WaitToFinish(int attack, float delay) {
    co_await waitSeconds(delay);
    AttackFinish(attack);
}

// One blow hits each listed building that is alive, whichever attack number was passed. Survivors
// stay listed and keep AttackingHit set, and the last of them decides the next animation, so
// attacks follow one another until nothing is left standing.
void Player_Controller::AttackFinish(int) {
    Ref<Building> nextTarget;
    // Loops over a copy, so a change to m_collidedWith during HandleUpdate cannot invalidate the
    // iteration.
    for (const Ref<Building>& building : std::vector(m_collidedWith)) {
        if (!building) continue;
        if (building->IsAlive()) building->HandleUpdate(kBlowHitPoints, object().forward());
        if (building->IsAlive()) {
            nextTarget = building;
            continue;
        }
        // Outside the runner a fallen gas station raises both counters; in the runner it raises
        // only its own.
        if (!onRunnerSide(prefs())) UpdateScore();
        if (building->Gas) UpdateGasStationScore();
    }
    // Dropping the fallen here also keeps the next blow from counting them again.
    std::erase_if(m_collidedWith, [](const Ref<Building>& building) { return !building || !building->IsAlive(); });
    if (nextTarget) RandomAttackAnim(nextTarget);
    else AttackingHit = false;
}

void Player_Controller::CollisionHandle(Ref<Building> building) {
    if (!building) return;
    building->HandleUpdate(kBlowHitPoints, kZero);
    const Ref<RunnerHost>& runner = RunnerHost::current;
    // On the runner side a smash counts only with a host present and a size setting below the
    // limit: 0.69 counts, 0.7 does not.
    if (!onRunnerSide(prefs()) || (runner && runner->sizeSetting() < kCountingSizeSetting)) UpdateScore();
}

void Player_Controller::CollisionGas(Ref<Building> building) {
    if (!building) return;
    building->HandleUpdate(kBlowHitPoints, kZero);
    UpdateGasStationScore();
}

void Player_Controller::Sprint() { rageTime = kRageSeconds; }

void Player_Controller::advanceRage() {
    if (!raging()) return;
    // With 0.01 seconds left and a frame of 0.02, the time stops at 0 and the next line already
    // sets the speed after rage. Later frames return early and leave SpeedValues alone.
    rageTime = std::max(rageTime - clock().delta(), 0.0f);
    SpeedValues = raging() ? kSpeedInRage : kSpeedAfterRage;
    // An attack begun before the rage is settled at once instead of waiting for its blow.
    if (AttackingHit) flushAttackInRage();
}

void Player_Controller::flushAttackInRage() {
    AttackingHit = false;
    // Emptying the list first means a blow already scheduled finds none of these buildings, and
    // contacts made during the smashing start a new list.
    const auto listed = std::exchange(m_collidedWith, {});
    for (const Ref<Building>& building : listed) CollisionHandle(building);
    // Everything takes a second blow, but only a gas station counts as one.
    for (const Ref<Building>& building : listed) {
        if (!building) continue;
        if (building->Gas) CollisionGas(building);
        else building->HandleUpdate(kBlowHitPoints, kZero);
    }
}

} // namespace brontar
