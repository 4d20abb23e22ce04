// Turns a wished-for move into the monster's turning, its running and its animator's parameters.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {
class Animator;
class Body;
} // namespace brontar

namespace brontar::maplevels {

class PlayerCharactersControl : public Component {
public:
    /// Degrees a second for each radian still to turn, when running and when standing.
    float m_MovingTurnSpeed = 360, m_StationaryTurnSpeed = 180;
    /// A factor on the upgraded speed: 0 while the monster attacks or breathes fire.
    float m_Speed = 0.7f;
    /// Units a second, whatever the upgrades.
    float m_RageSpeed = 10;
    float m_GroundCheckDistance = 0.1f;

    /// Once in each physics step. `move` is in the world's space.
    void Move(Vec3 move, bool rageOn);
    /// Makes later moves follow the slope underfoot.
    void CheckGroundStatus();

    void onStart() override;

private:
    Ref<Body> m_Rigidbody;
    Ref<Animator> m_Animator;
    float m_TurnAmount = 0, m_ForwardAmount = 0;
    Vec3 m_GroundNormal = kZero;
};

} // namespace brontar::maplevels
