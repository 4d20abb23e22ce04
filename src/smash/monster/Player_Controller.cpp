/*
 * Steers the monster, drains its health and ends its run when the health is gone. PlayerMovement
 * turns a requested direction into a turn, animator values and desiredMove, which onStep applies
 * to the body as velocity. onFrame drains health, runs the rage down and passes the attack and
 * rage state to the animator. At zero health DamageEffect starts ResetToOpenWorld, which calls
 * BacktoWorld after a delay.
 */
#include "smash/monster/Player_Controller.h"

#include "frame/HealthDisplay.h"
#include "frame/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/MonsterMotions.h"
#include "smash/selection/CharacterStats.h"

namespace brontar {
namespace {

constexpr float kFullHealth = 100;
// From 100, this lasts 10,000 running frames, about 167 seconds at 60 frames a second.
constexpr float kDrainPerFrame = 0.01f;
constexpr float kHandBackSeconds = 1.5f;
constexpr float kGroundRayLift = 0.1f;
constexpr float kAnimatorDampSeconds = 0.1f;
constexpr float kLeastMoveSquared = 0.001f;

} // namespace

void Player_Controller::onWake() {
    instance = this;
    rb = object().get<Body>();
}

void Player_Controller::onEnable() {
    m_collidedWith.clear();
    // Must come before resetFire, whose button update compares selectedplayer with the character
    // that has no fire.
    selectedplayer = selectedCharacter(prefs());
    m_Animator = object().get<Animator>();
    resetFire();
    AttackingHit = false;
    HealthAmount = HealthMax = kFullHealth;
    UpdateHP();
    if (OpenWorldHost::current) OpenWorldHost::current->monsterArrived(object());
}

void Player_Controller::onDisable() { Set_TrafficTarget(); }

void Player_Controller::Set_TrafficTarget() {
    if (OpenWorldHost::current) OpenWorldHost::current->monsterLeft();
}

Ref<Object> Player_Controller::aimPoint() const { return targetDummy.at(std::size_t(selectedCharacter(prefs()))); }

// On flat ground, a forward request with a full sideways unit is limited to about (0.71, 0, 0.71).
// That gives a turn of 0.785 radians, a forward amount of 0.71 and, with the default speeds,
// roughly 241 degrees a second.
void Player_Controller::PlayerMovement(Vec3 move, bool rageOn) {
    checkGround();
    const Vec3 local = projectOnPlane(object().directionToLocal(limitLength(move, 1)), m_GroundNormal);
    m_TurnAmount = std::atan2(local.x, local.z);
    // A request pointing backwards gives 0, so the monster turns round on the spot and never backs
    // up.
    m_ForwardAmount = std::max(local.z, 0.0f);

    const float seconds = clock().delta();
    const float turnSpeed = blend(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().turnBy({0, m_TurnAmount * turnSpeed * seconds, 0});

    // Outside the walking and rage-running states this stays zero, so an attack or breath
    // animation is not pushed along by onStep.
    desiredMove = kZero;
    if (inMovingState()) {
        currentSpeed = rageOn ? m_RageSpeed : m_Speed * SpeedValues;
        desiredMove = object().forward() * m_ForwardAmount;
    }
    m_Animator->setFloat(motions::kForward, m_ForwardAmount, kAnimatorDampSeconds, seconds);
    m_Animator->setFloat(motions::kTurn, m_TurnAmount, kAnimatorDampSeconds, seconds);
}

void Player_Controller::checkGround() {
    const Vec3 from = object().position() + kUp * kGroundRayLift;
    const auto hit = use<Physics>().ray(from, -kUp, m_GroundCheckDistance, {.layers = GroundLayer});
    // With no ground in reach, the request is treated as if on level ground.
    m_GroundNormal = hit ? hit->normal : kUp;
}

bool Player_Controller::inMovingState() const {
    return m_Animator->inState(motions::kWalkLoop) || m_Animator->inState(motions::kWalkStart) ||
           m_Animator->inState(motions::kRageRun);
}

void Player_Controller::onStep() {
    // In the runner a monster too small to smash walks through the buildings as if they were not there.
    if (RunnerHost::current && onRunnerSide(prefs()))
        use<Physics>().setLayersMeet(object().layer(), layers::kBuildings, !tooSmallToSmash());
    if (lengthSquared(desiredMove) < kLeastMoveSquared) return;
    // The body's own vertical speed is kept, so gravity still acts while walking.
    rb->setVelocity({desiredMove.x * currentSpeed, rb->velocity().y, desiredMove.z * currentSpeed});
}

void Player_Controller::onFrame() {
    // The drain counts frames, not time, but no level may be lost behind a panel or an ad that has stopped the game.
    if (clock().timeScale() > 0 && !world().paused()) DamageEffect(kDrainPerFrame);
    // Runs before the animator is updated, because it may clear AttackingHit and it changes
    // rageTime.
    advanceRage();
    m_Animator->setBool(motions::kAttacking, AttackingHit);
    m_Animator->setFloat(motions::kRageTime, rageTime);
}

void Player_Controller::DamageEffect(float damageValue) {
    HealthAmount -= damageValue;
    if (HealthAmount <= 0) {
        HealthAmount = 0;
        // The drain keeps calling this after health reaches zero; Dead keeps the ending from
        // starting again.
        if (!Dead) ResetToOpenWorld();
    }
    UpdateHP();
}

void Player_Controller::AddHealth(float healthValue) {
    HealthAmount = std::min(HealthAmount + healthValue, HealthMax);
    UpdateHP();
}

void Player_Controller::UpdateHP() {
    const Ref<GamePlay_Handler>& level = GamePlay_Handler::instance;
    if (level) showHealth(*level->HealthBar, *level->HealthText, HealthAmount, HealthMax);
}

void Player_Controller::ResetToOpenWorld() {
    Dead = true;
    m_Animator->setBool(motions::kNoise, true);
    if (explosion) explosion->setActive(true);
    callAfter<&Player_Controller::BacktoWorld>(kHandBackSeconds);
}

void Player_Controller::BacktoWorld() {
    m_Animator->setBool(motions::kNoise, false);
    if (OpenWorldHost::current) OpenWorldHost::current->monsterDied();
}

} // namespace brontar
