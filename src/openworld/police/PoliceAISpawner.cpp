/*
 * Keeps police cars coming after whatever the player controls. In each frame onFrame settles the
 * target, replaces cars left behind, drops lost officers and then decides whether delay and count
 * allow another car. New cars go through sendCarFrom, which gives them their target and lists
 * them. count is the tally of the wave, and the clean-up steps lower it for the units they remove.
 * Distances are taken from Target, so callers of distanceTo have to make sure there is one.
 */
#include "openworld/police/PoliceAISpawner.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/PoliceManAI.h"
#include "platform/kit/Car.h"
#include "platform/kit/Tank.h"

namespace brontar {
namespace {

struct Vehicles {
    Ref<Object> car, tank, helicopter;
};

Vehicles playersVehicles() {
    Vehicles vehicles;
    if (const auto& hub = MainControllerOpenWorld::instance) {
        if (hub->carControl) vehicles.car = hub->carControl->object();
        if (hub->tankControl) vehicles.tank = hub->tankControl->object();
        vehicles.helicopter = hub->heliModel;
    }
    return vehicles;
}

bool isOn(const Ref<Object>& object) { return object && object->active(); }

} // namespace

Ref<Object> PoliceAISpawner::mostSignificant(Ref<Object> current) const {
    const auto [car, tank, helicopter] = playersVehicles();
    // The order of this list is the ranking. An inactive candidate is passed over, and with none
    // active the current target stays.
    for (const auto& candidate : {Brontar, helicopter, tank, car, Gangster})
        if (isOn(candidate)) return candidate;
    return current;
}

Ref<Object> PoliceAISpawner::firstChoice(Ref<Object> current) const {
    if (isOn(Gangster)) return Gangster;
    const Vehicles vehicles = playersVehicles();
    const Ref<Object> next = vehicles.car ? vehicles.car : vehicles.tank ? vehicles.tank : Brontar;
    return isOn(next) ? next : current;
}

void PoliceAISpawner::TargetReset() {
    // Callers know only the last spawner to wake, so each passes a change on to its own cars.
    Target = mostSignificant(Target);
    for (const auto& car : PoliceCarAIs)
        if (car) car->Target = Target;
}

void PoliceAISpawner::SwitchTarget(Ref<Object> newTarget) {
    Target = newTarget;
    if (SpawnSingle) {
        if (const auto car = LastSpawnedAI ? LastSpawnedAI->get<PoliceCar>() : nullptr) car->Target = Target;
        return;
    }
    for (const auto& car : PoliceCarAIs)
        if (car) car->Target = Target;
    // TargetReset leaves the officers alone; in this class it is this loop that hands them a new
    // target.
    for (const auto& officer : PoliceManAIs)
        if (officer) officer->Target = Target;
}

void PoliceAISpawner::ResetPoliceAi() {
    LastSpawnedAI = nullptr;
    CanCount = true;
    count = 0;
}

// erase returns how many it removed, 1 the first time and 0 after that, so a second call does not
// lower the count again.
void PoliceAISpawner::release(const PoliceManAI& officer) { count -= int(std::erase(PoliceManAIs, &officer)); }

void PoliceAISpawner::onStart() {
    LastSpawnedAI = nullptr;
    CanCount = true;
}

void PoliceAISpawner::onFrame() {
    TargetReset();
    CheckAndRespawnFarPoliceCars();
    forgetLostOfficers();

    // In single mode the delay starts afresh once the last car is gone or switched off.
    if (SpawnSingle && !isOn(LastSpawnedAI) && !CanCount) {
        CanCount = true;
        time = 0;
    }
    if (count >= SpawnCount) {
        CanCount = false;
    } else if (CanCount && time > SpawnDelay) {
        time = 0;
        SpawnAI();
        if (SpawnSingle) CanCount = false;
        else ++count;
    }

    const bool singleIsOut = SpawnSingle && isOn(LastSpawnedAI);
    if (PoliceManAIs.empty() && time > SpawnDelay && !singleIsOut) {
        logInfo("AgainSpawnnnpoliccceee");
        // time is left above the delay, so the first car of the new wave is due in the next frame,
        // not SpawnDelay seconds later.
        ResetPoliceAi();
    } else {
        time += clock().delta();
    }
}

void PoliceAISpawner::SpawnAI() {
    if (!Target || int(PoliceCarAIs.size()) >= drivingLimit) return;
    const auto point = std::ranges::find_if(SpawnPoints, [&](const auto& each) { return qualifies(*each); });
    if (point != SpawnPoints.end()) sendCarFrom(**point);
}

Ref<Object> PoliceAISpawner::nearestSpawnPoint() const {
    if (!Target || SpawnPoints.empty()) return {};
    // false sorts before true, so qualifying points win whatever their distance. With limits of 50
    // and 120, points at 30, 70 and 100 rank as (true, 30), (false, 70) and (false, 100), and the
    // one at 70 is taken.
    const auto rank = [&](const Ref<Object>& point) { return std::pair(!qualifies(*point), distanceTo(*point)); };
    return std::ranges::min(SpawnPoints, {}, rank);
}

void PoliceAISpawner::SpawnAINearPlayer() {
    const Ref<Object> point = nearestSpawnPoint();
    if (!point) return;
    sendCarFrom(*point);
    ++count;
}

void PoliceAISpawner::CheckAndRespawnFarPoliceCars() {
    if (!Target) return;
    // Backwards, so that erasing shifts only entries already seen, and a replacement appended at
    // the end is not examined in this pass.
    for (int i = int(PoliceCarAIs.size()) - 1; i >= 0; --i) {
        const Ref<PoliceCar> car = PoliceCarAIs[i];
        // A wrecked car has only been switched off.
        const bool lost = !car || !car->object().active();
        if (!lost && !leftBehind(car->object())) continue;
        if (car) car->object().destroy();
        PoliceCarAIs.erase(PoliceCarAIs.begin() + i);
        // A replacement adds this one back: 2 goes to 1 and then to 2 again. A lost car just frees
        // its place.
        count = std::max(0, count - 1);
        if (lost) continue;
        logInfo("Police car too far (" + toText(distanceTo(car->object()), 1) +
                "u) — destroying and respawning near player.");
        SpawnAINearPlayer();
    }
}

bool PoliceAISpawner::leftBehind(const Object& unit) const {
    // With the target high in the air or far out, a replacement would be replaced again in every frame.
    const auto inReach = [&](const auto& point) { return distanceTo(*point) <= DestroyAndRespawnDist; };
    // At the default of 150, a car 160 away is replaced if some spawn point lies within 150 of the
    // target; with none that near it is kept.
    return Target && distanceTo(unit) > DestroyAndRespawnDist && std::ranges::any_of(SpawnPoints, inReach);
}

void PoliceAISpawner::forgetLostOfficers() {
    // A blast or the monster switches an officer off, and one left behind would hold up the next wave for good.
    for (const auto& officer : std::vector(PoliceManAIs)) {
        // The loop runs over a copy because release erases from the list itself.
        if (!officer || (officer->object().active() && !leftBehind(officer->object()))) continue;
        release(*officer);
        officer->object().destroy();
    }
    count -= int(std::erase(PoliceManAIs, nullptr));
}

void PoliceAISpawner::sendCarFrom(const Object& point) {
    // A car that pulled up on a course would block it.
    if (MainControllerOpenWorld::inMission) return;
    LastSpawnedAI = world().spawn(random().pick(RobotAIPrefab), point.position());
    const Ref<PoliceCar> car = LastSpawnedAI->get<PoliceCar>();
    car->Target = Target;
    car->PAIS = this;
    PoliceCarAIs.push_back(car);
}

float PoliceAISpawner::distanceTo(const Object& other) const { return distance(other.position(), Target->position()); }

bool PoliceAISpawner::qualifies(const Object& point) const {
    const float away = distanceTo(point);
    return away > MinDist && away < MaxDist;
}

} // namespace brontar
