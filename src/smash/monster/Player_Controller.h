// The monster of the city levels, the runner and the open world. It always walks forward, attacks what it walks into,
// and loses a little health every frame. Its attacks are in Player_ControllerAttacks.cpp, its fire in
// Player_ControllerFire.cpp.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Animator;
class Building;
class FireAbility;
class GamePlay_Handler;
class Body;
namespace ui {
class Button;
class Text;
} // namespace ui

class Player_Controller : public Component {
public:
    /// The monster that woke last.
    static inline Ref<Player_Controller> instance;

    static constexpr float kRageSeconds = 5;
    static constexpr int kCharacterWithoutFire = 4;
    /// The reward of a video that refills the fire.
    static constexpr int kFireChargesReward = 1;

    Ref<Animator> m_Animator;
    float m_GroundCheckDistance = 0.1f;
    LayerMask GroundLayer = 0;
    /// Degrees a second for each radian of the request, at full forward and standing.
    float m_MovingTurnSpeed = 360;
    float m_StationaryTurnSpeed = 180;
    /// In radians.
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    Vec3 m_GroundNormal = kZero;
    /// Where guns aim: one point for each character.
    std::vector<Ref<Object>> targetDummy;
    /// An attack is pending.
    bool AttackingHit = false;
    /// The buildings under attack.
    std::vector<Ref<Building>> m_collidedWith;
    /// Scaled seconds of rage left.
    float rageTime = 0;
    Ref<GamePlay_Handler> uiController;
    Ref<ui::Button> firebreathButton;
    Ref<FireAbility> fireBreath;
    /// Walking speed in units a second.
    float SpeedValues = 0;
    /// The pickup that fallen buildings throw out.
    Template RadiationBonus;
    Ref<Object> explosion;
    int firebreathCount = 2;
    Ref<ui::Text> powerText;
    /// Shown for a moment when a building yields a fire charge.
    Ref<Object> AbilityAnim;
    float HealthAmount = 100;
    float HealthMax = 100;
    /// Multiplies the walking speed; 0 while breathing fire.
    float m_Speed = 1;
    float m_RageSpeed = 10;
    int selectedplayer = 0;
    /// Never cleared.
    bool Dead = false;
    Ref<Body> rb;
    Vec3 desiredMove = kZero;
    float currentSpeed = 0;
    /// What the video being watched will grant.
    int Reward = 0;

    // Movement and health.

    /// One step of steering towards `move`, a direction in the world.
    void PlayerMovement(Vec3 move, bool rageOn);
    void DamageEffect(float damageValue);
    void AddHealth(float healthValue);
    void UpdateHP();
    void ResetToOpenWorld();
    void BacktoWorld();
    void Set_TrafficTarget();
    bool raging() const { return rageTime > 0; }
    /// The chosen character's element of `targetDummy`.
    Ref<Object> aimPoint() const;

    // Attacks and rage.

    void RandomAttackAnim(Ref<Building> controller);
    void AttackToFinish(int attack, float delay);
    /// The blow.
    void AttackFinish(int attack);
    void CollisionHandle(Ref<Building> building);
    void CollisionGas(Ref<Building> building);
    /// Starts a rage.
    void Sprint();
    void UpdateScore();
    void UpdateGasStationScore();
    void UpdateVehicleScore();
    void UpdateHeliScore();
    void UpdateTankScore();

    // Fire breath.

    /// Spends a charge on a breath; false when there is none.
    bool tryBreath();
    /// The fire action that refills for nothing when the charges have run out.
    void FirePlay();
    void BreathFun();
    void StopFire();
    void UpdateFireButton();
    void UpdatePowerValueUI();
    void Watchvideo(int R);
    void btnvideoReward();
    void FirePowerReward();
    void FirePowerBonus();

    void onWake() override;
    void onEnable() override;
    void onStep() override;
    void onFrame() override;
    void onDisable() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactLeave(const Contact& contact) override;

private:
    void checkGround();
    bool inMovingState() const;

    void joinAttack(Building& building);
    bool tooSmallToSmash() const;
    void advanceRage();
    void flushAttackInRage();
    Routine WaitToFinish(int attack, float delay);

    void resetFire();
    int storedCharges() const;
    void addCharges(int count);
    void showVideoFace(bool video);
    Routine WatchDelay();
    Routine turnoffanim();
};

} // namespace brontar
