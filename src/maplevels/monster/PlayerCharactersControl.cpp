/*
 * Works out one physics step of turning and running from a wished direction. `Move` calculates in
 * the monster's own space, with z ahead, and feeds a damped `Forward` to the animator, whose
 * lagging value in turn decides whether the monster moves.
 */
#include "maplevels/monster/PlayerCharactersControl.h"

#include "maplevels/UpgradesManagers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::maplevels {
namespace {

/// The monster gets going only once its animation has.
constexpr float kRunsAboveForward = 0.1f;
constexpr float kAnimatorDampSeconds = 0.1f;
constexpr float kGroundRayLift = 0.1f;

} // namespace

void PlayerCharactersControl::onStart() {
    m_Animator = object().get<Animator>();
    m_Rigidbody = object().get<Body>();
    // Keeps collisions from tipping or spinning the monster, which `Move` turns by itself.
    m_Rigidbody->frozenRotation = kAllAxes;
}

void PlayerCharactersControl::Move(Vec3 move, bool rageOn) {
    Vec3 local = object().directionToLocal(limitLength(move, 1));
    if (m_GroundNormal != kZero) local = projectOnPlane(local, m_GroundNormal);
    // In radians: 0 is straight ahead, and a wish to the right, with x = 1 and z = 0, gives about
    // 1.57. Such a wish turns at the standing rate, 1.57 * 180 or about 283 degrees a second, and
    // more slowly as the angle closes.
    m_TurnAmount = std::atan2(local.x, local.z);
    if (local.z < 0) logInfo("going back " + toText(local.z));
    m_ForwardAmount = std::max(local.z, 0.0f);

    const float seconds = clock().delta();
    const float turnSpeed = blend(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().turnBy({0, m_TurnAmount * turnSpeed * seconds, 0});

    if (m_Animator->getFloat("Forward") > kRunsAboveForward) {
        m_ForwardAmount = rageOn ? m_RageSpeed : m_Speed * UpgradesManagers::instance->SpeedValue();
        // `local` keeps the length of the wish, so half a push in a rage gives 5 units a second
        // rather than 10.
        object().moveBy(object().directionToWorld(local) * seconds * m_ForwardAmount);
    }
    m_Animator->setFloat("Forward", m_ForwardAmount, kAnimatorDampSeconds, seconds);
    m_Animator->setFloat("Turn", m_TurnAmount, kAnimatorDampSeconds, seconds);
}

void PlayerCharactersControl::CheckGroundStatus() {
    const auto hit = use<Physics>().ray(object().position() + kUp * kGroundRayLift, -kUp, m_GroundCheckDistance,
                                        {.ignore = &object()});
    // Over a gap the ground counts as level, so the last slope is not kept.
    m_GroundNormal = hit ? hit->normal : kUp;
}

} // namespace brontar::maplevels
