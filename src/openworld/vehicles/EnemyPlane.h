// The two halves of an enemy plane: its straight flight, and what a hit does to it.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace kit {
class Launcher;
}

class PlaneFlyOptimized : public Component {
public:
    /// Metres a second.
    float speed = 25;
    bool isDead = false;

    /// It destroys itself on arriving.
    void FlyTo(Vec3 endPos);
    void StopAndDie(float destroyDelay);

    void onDisable() override { stop(flyRoutine); }

private:
    Routine fly(Vec3 end);

    RoutineId flyRoutine{};
};

class EnemyDamageSimple : public Component {
public:
    int maxHP = 3, hp = 0;
    bool dead = false;
    Template explosionPrefab;
    /// The visible plane.
    Ref<Object> body;
    /// Optional; it fires all the time.
    Ref<kit::Launcher> planeGun;

    /// Any hit kills.
    void OnHitDamage(const Object& hitPoint);
    void TakeDamage(int amount);

    void onEnable() override;
    void onFrame() override;

private:
    void die();
};

} // namespace brontar
