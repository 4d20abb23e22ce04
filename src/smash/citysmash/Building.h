// A building or gas station that breaks part by part as its hit points fall, and pays out once when it comes down.
#pragma once

#include "frame/Breakage.h"
#include "platform/scene/Event.h"

namespace brontar {

class Player_Controller;

using BuildingStructure = BreakStage;

class Building : public Component {
public:
    /// The building on an object tagged as one; logged and empty if it has none.
    static Ref<Building> on(const Object& tagged);

    float Score = 100;
    float hitPoints = 1;
    std::vector<BuildingStructure> buildingParts;
    /// Counts as a gas station.
    bool Gas = false;
    /// The marker over a gas station.
    Ref<Object> Hexagonefx;
    /// Shows the marker after a while, in a level that asks for gas stations.
    bool gasStation = false;
    Vec3 torqueVector = kZero;
    Ref<Collider> myCollider;
    /// The last two reward draws.
    int Rand = 0, RandIn = 0;

    /// After every hit, for whatever shows it.
    Event<> struck;

    bool IsAlive() const { return hitPoints > 0; }
    bool IsLowBuilding() const { return hitPoints <= 1; }
    /// A blow of the monster, which pushes the debris up and along `direction`.
    void HandleUpdate(float hitAmount, Vec3 direction);
    /// A shell or rocket: it breaks parts with exactly this force, but never brings the building down.
    void TankHitHandleUpdate(float hitAmount, Vec3 direction);

    void Onhexagonfx();
    void BonusSpawn();
    void BonusSpawnScale();
    void RadRandom();
    void RandomAnim(int Ran, int Ran1);

    void onStart() override;

private:
    struct Scatter;

    void takeHit(float hitAmount);
    void fall();
    void breakParts(Vec3 force);
    void throwPickups(const Object& monster, const Scatter& scatter);
};

} // namespace brontar
