// The flight model of the player's helicopter: a slider winds the engine up and down, a stick tilts and turns it, and
// enemy planes come while it is airborne.
#pragma once

#include "openworld/vehicles/PlaneSpawnerSimple.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class Body;
class SoundSource;

class HelicopterController : public Component, public PlaneSupply {
public:
    float sideSpread = 25, upSpread = 8, forwardJitter = 10;
    Ref<SoundSource> HelicopterSound;
    Ref<Body> HelicopterModel;

    /// The strength of the yaw, and the rate at which it builds up.
    float TurnForce = 3;
    /// Metres a second², at full forward stick.
    float ForwardForce = 10;
    /// Degrees of pitch and of roll at full stick.
    float ForwardTiltForce = 20, TurnTiltForce = 30;
    /// The height at which the lift has faded to nothing.
    float EffectiveHeight = 280;
    /// Factors of the yaw while flying forward, and of the stick's direct yaw.
    float turnTiltForcePercent = 1.5f, turnForcePercent = 1.3f;
    float MaxEngineForce = 30;
    /// Engine force gained and lost in a second.
    float EngineAcceleration = 8, EngineDeceleration = 12;

    Ref<ui::Slider> upSlider;
    Ref<ui::Stick> joy;
    float targetEngineForce = 0;
    /// What the stick has built up, -1..1: x to the side, y forward.
    Vec2 hMove{0, 0};
    /// Roll and pitch in degrees.
    Vec2 hTilt{0, 0};
    float hTurn = 0;
    bool IsOnGround = true;

    float EngineForce() const { return _engineForce; }
    void setEngineForce(float force);

    void onWake() override;
    void onStep() override;
    void onContactEnter(const Contact&) override;
    void onContactLeave(const Contact&) override { IsOnGround = false; }

private:
    void runEngine();
    void lift();
    void move();
    void tilt();
    void readStick();
    void switchSpawner();
    void yaw(float strength);

    float _engineForce = 0;
};

} // namespace brontar
