// An armed enemy: he runs at whatever the player controls, and fires when he has a clear view of it.
// Blows wear down his `EnemyHealth`, and a driven vehicle kills him at a touch.
#pragma once

#include "platform/kit/DamageReceiver.h"
#include "platform/scene/Action.h"

namespace brontar {

namespace kit {
class Launcher;
}
class Animator;
class EnemyHealth;
class NavAgent;

class EnemyAI : public kit::DamageReceiver {
public:
    Ref<EnemyHealth> health;
    Ref<Animator> animator;
    Ref<NavAgent> navAgent;
    Ref<kit::Launcher> gun;
    /// Metres: he fires within the first, and comes no nearer than the second while he can see his target.
    float firingRange = 22, standOff = 8;
    /// Seconds from his first sight of the target to his first shot, which give the player time to answer.
    float reactionSeconds = 2;
    float corpseSeconds = 4;
    Actions onDeath;

    bool dead() const { return dead_; }

    void receive(const kit::Blow& blow) override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void fallToGround();
    bool sees(const Object& target) const;
    void fireAt(const Object& target);
    void die();

    float aimedSeconds_ = 0;
    bool dead_ = false;
};

} // namespace brontar
