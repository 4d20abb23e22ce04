/*
 * Flies the helicopter in fixed steps: the slider sets a target for the engine force, the force
 * gives the lift, and the stick builds up hMove, from which the push, the yaw and the tilt follow.
 * Contacts keep IsOnGround, which shuts off the stick and the enemy planes. The hub must exist
 * before this wakes, as the stick and the slider come from it.
 */
#include "openworld/vehicles/HelicopterController.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stick.h"

namespace brontar {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kDrag = 1.5f, kAngularDrag = 3;
/// Between these two the slider leaves the engine's target as it is.
constexpr float kWindUpAbove = 0.6f, kWindDownBelow = 0.4f;
constexpr float kForceAtNormalPitch = 40;
/// Engine forces: below the first it drops, above the second the stick centres, above the third planes come.
constexpr float kStalledBelow = 1, kCentresAbove = 5, kAirborneAbove = 12;
constexpr float kStallPull = 2.5f;
constexpr float kTiltRate = 3;
/// In the stick's own units.
constexpr int kForwardDeadZone = 5, kSideDeadZone = 12;
constexpr float kSideGainPerStep = 0.01f;

} // namespace

void HelicopterController::onWake() {
    joy = MainControllerOpenWorld::instance->heliJoy;
    upSlider = MainControllerOpenWorld::instance->heliSlider;
    HelicopterModel->drag = kDrag;
    HelicopterModel->angularDrag = kAngularDrag;
    // This finds or adds the spawner, so it must come before the spreads, which the shared setup
    // does not pass on.
    setUpSpawner(object());
    enemySpawner->sideSpread = sideSpread;
    enemySpawner->upSpread = upSpread;
    enemySpawner->forwardJitter = forwardJitter;
}

void HelicopterController::onStep() {
    runEngine();
    lift();
    move();
    tilt();
    // Read after move() and tilt(), so a change of the stick acts on them from the next step.
    readStick();
    switchSpawner();
}

void HelicopterController::setEngineForce(float force) {
    if (HelicopterSound) HelicopterSound->pitch = std::clamp(force / kForceAtNormalPitch, 0.8f, 1.2f);
    _engineForce = std::clamp(force, 0.0f, MaxEngineForce);
}

void HelicopterController::runEngine() {
    // Between the two thresholds the last target stays, so a slider that springs back to 0.5 does
    // not stop the engine.
    if (upSlider && upSlider->value() > kWindUpAbove) targetEngineForce = MaxEngineForce;
    if (upSlider && upSlider->value() < kWindDownBelow) targetEngineForce = 0;
    // By default, 0 to 30 takes 3.75 seconds at 8 a second, and the way back 2.5 seconds at 12.
    const float rate = _engineForce < targetEngineForce ? EngineAcceleration : EngineDeceleration;
    setEngineForce(moveTowards(_engineForce, targetEngineForce, rate * kStep));
}

void HelicopterController::lift() {
    const Object& frame = HelicopterModel->object();
    // At 140 of 280 metres half the force is left, so 30 lifts like 15. The clamp keeps the lift
    // from turning negative higher up.
    HelicopterModel->addAcceleration(frame.up() * (1 - clamp01(frame.position().y / EffectiveHeight)) * _engineForce);
    if (_engineForce < kStalledBelow && !IsOnGround) HelicopterModel->addAcceleration(-kUp * kStallPull);
}

void HelicopterController::yaw(float strength) {
    // Scaled by the mass, so that a heavier body turns under the same strength.
    HelicopterModel->addTorque(HelicopterModel->object().up() * strength * HelicopterModel->mass);
}

void HelicopterController::move() {
    // Full side stick asks for 3 at no forward stick, but at full forward for 3 * (1.5 - 1) = 1.5,
    // so fast flight turns more gently.
    const float wanted = TurnForce * blend(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    hTurn = blend(hTurn, wanted, kStep * TurnForce);
    yaw(hTurn);
    HelicopterModel->addAcceleration(HelicopterModel->object().forward() * hMove.y * ForwardForce);
}

void HelicopterController::tilt() {
    hTilt = blend(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, kStep * kTiltRate);
    Object& frame = HelicopterModel->object();
    // Pitch and roll are overwritten, while the heading is read back, since the torque of yaw()
    // turns it.
    frame.setLocalEuler({hTilt.y, frame.localEuler().y, -hTilt.x});
}

void HelicopterController::readStick() {
    // Each axis drifts back to zero by one step's time, unless the stick overrides that axis
    // below.
    Vec2 change = _engineForce > kCentresAbove ? -glm::sign(hMove) * kStep : Vec2(0);
    if (joy && !IsOnGround) {
        if (std::abs(joy->v) > kForwardDeadZone) change.y = joy->v > 0 ? kStep : -kStep;
        if (std::abs(joy->h) > kSideDeadZone) {
            const float side = joy->h > 0 ? 1 : -1;
            // This direct yaw comes on top of the one in move(): 1.3 while hovering, 0.3 at full
            // forward.
            yaw(side * (turnForcePercent - std::abs(hMove.y)));
            change.x = side * kSideGainPerStep;
        }
    }
    hMove = glm::clamp(hMove + change, -1.0f, 1.0f);
}

void HelicopterController::switchSpawner() {
    const bool airborne = !IsOnGround && _engineForce > kAirborneAbove;
    // Only a change reaches the spawner; otherwise each airborne step would ask for another plane.
    if (std::exchange(_airSpawnActive, airborne) == airborne) return;
    if (airborne) enemySpawner->OnHeliStart();
    else enemySpawner->OnHeliStop();
}

void HelicopterController::onContactEnter(const Contact&) {
    MainControllerOpenWorld::instance->CarExitBtn->setActive(true);
    IsOnGround = true;
}

} // namespace brontar
