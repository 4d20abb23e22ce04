// A building that breaks stage by stage as its hit points fall, counts for a task, and leaves radiation.
#pragma once

#include "frame/Breakage.h"
#include "maplevels/levels/Level.h"
#include "platform/scene/Event.h"

namespace brontar::maplevels {

using BuildingsStruct = BreakStage;

class BuildingsController : public Component {
public:
    /// The building on an object tagged as one; logged and empty if it has none.
    static Ref<BuildingsController> on(const Object& tagged);

    LevelTasksTypes objectType = LevelTasksTypes::Buildings;
    int scoreValue = 30;
    float hitPoints = 1;
    /// A name in the sound bank, or empty.
    std::string destroySounds;
    /// On at night, until the first hit. May be unset.
    Ref<Object> lights;
    std::vector<BuildingsStruct> buildingParts;
    /// After every hit, for whatever shows it.
    Event<> struck;

    bool IsAlive() const { return hitPoints > 0; }
    /// So little is left that the monster strikes low.
    bool IsLowBuilding() const;
    /// Takes a hit, which throws the debris up and along `gVector`.
    void HandleUpdate(float hitAmount, Vec3 gVector);
    void SpawnBonuses();

    void onStart() override;

private:
    void fall();

    Vec3 torqueVector = kZero;
};

} // namespace brontar::maplevels
