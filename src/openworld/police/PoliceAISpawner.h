// Sends police cars after the player from fixed points, and replaces those that fall far behind.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PoliceCar;
class PoliceManAI;

class PoliceAISpawner : public Component {
public:
    /// The last to wake. Empty until the police are first called.
    static inline Ref<PoliceAISpawner> instance;

    Ref<Object> Target;
    /// The cars, of which one is drawn each time.
    std::vector<Template> RobotAIPrefab;
    std::vector<Ref<Object>> SpawnPoints;
    /// A point serves while its distance to the target lies between these.
    float MaxDist = 120, MinDist = 50;
    float SpawnDelay = 10;
    /// One car at a time, instead of waves of `SpawnCount`.
    bool SpawnSingle = false;
    int SpawnCount = 1;
    /// The cars and officers that count against `SpawnCount`.
    int count = 0;
    float DestroyAndRespawnDist = 150;
    /// No more than this many drive at once, or a player who never stops would gather cars without end.
    int drivingLimit = 2;
    Ref<Object> LastSpawnedAI;
    /// Those still driving.
    std::vector<Ref<PoliceCar>> PoliceCarAIs;
    std::vector<Ref<PoliceManAI>> PoliceManAIs;
    /// Seconds since the last car.
    float time = 0;
    bool CanCount = false;
    /// The on-foot character and the monster.
    Ref<Object> Gangster, Brontar;

    void TargetReset();
    void SwitchTarget(Ref<Object> newTarget);
    void ResetPoliceAi();

    /// The most significant thing that the player controls: monster, helicopter, tank, car, character.
    Ref<Object> mostSignificant(Ref<Object> current) const;
    /// The character if he is about, else his car, his tank or the monster.
    Ref<Object> firstChoice(Ref<Object> current) const;
    /// The nearest of those that serve, or else of all. Empty without a target.
    Ref<Object> nearestSpawnPoint() const;
    bool leftBehind(const Object& unit) const;
    /// Takes an officer off the list and frees his share of the count, once.
    void release(const PoliceManAI& officer);

    void onWake() override { instance = this; }
    void onEnable() override { Target = firstChoice(Target); }
    void onStart() override;
    void onFrame() override;

private:
    void SpawnAI();
    void SpawnAINearPlayer();
    void CheckAndRespawnFarPoliceCars();
    void forgetLostOfficers();
    void sendCarFrom(const Object& point);
    float distanceTo(const Object& other) const;
    bool qualifies(const Object& point) const;
};

} // namespace brontar
