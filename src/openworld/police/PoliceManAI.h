// An officer on foot: he chases whatever the player controls and shoots at it, until a bullet or a car kills him.
#pragma once

#include "frame/Layers.h"
#include "platform/scene/Component.h"

namespace brontar {

class Animator;
class NavAgent;
class PoliceAISpawner;

class PoliceManAI : public Component {
public:
    /// The last to wake.
    static inline Ref<PoliceManAI> instance;

    Ref<Object> Target;
    /// Where he aims, from the target's position.
    Vec3 TargetOffset{0, 1.2f, 0}, TargetOffsetToUse = kZero;
    Ref<NavAgent> navAgent;
    Ref<Animator> ThisAnim;
    /// The objects with the launchers, and the guns that he aims, in the same order.
    std::vector<Ref<Object>> WeaponLists, GunsLists;
    std::vector<Quat> IniPositions;
    int CurrentWeapon = 0;
    bool shoot = false;
    /// Last frame's yaw and this frame's turn, in degrees.
    float YPrevAngle = 0, m_Yaw = 0;
    /// The layer of his body after death.
    int none = layers::kCorpses;
    Ref<PoliceAISpawner> PAIS;
    /// He raises his gun within this many metres of the target.
    float firingRange = 24;
    /// Cleared for the robot, which only its hit points can stop.
    bool diesAtATouch = true;

    void PoliceManTargetReset();
    void TargetReset();
    void UpdateRotation();
    void LaunchWeapon();
    void LaunchWeapon(int index);
    void SelectWeapon(int index);
    void Die();
    void DeadNDisappear();
    bool dead() const;

    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onContactEnter(const Contact& contact) override { touchedBy(contact); }
    void onTriggerEnter(const Contact& contact) override { touchedBy(contact); }

private:
    void touchedBy(const Contact& contact);
    bool hasTarget() const { return Target && Target->active(); }
    void updateFiring();
    void aimGun();
    Ref<PoliceAISpawner> spawner() const;
};

} // namespace brontar
