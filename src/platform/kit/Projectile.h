// A bullet, shell or missile. It needs no body or collider: it sweeps its path in each step, so it never passes
// through a wall, and meets what its object's layer meets. Whatever it touches gets an ordinary `onContactEnter` or
// `onTriggerEnter` that names the projectile's object, and so do the projectile's own components; where it stops,
// the leave follows at once.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar {
struct RayHit;
}

namespace brontar::kit {

class Projectile : public Component {
public:
    /// Metres a second, along the object's forward axis.
    float speed = 120;
    /// A missile gains speed at this rate (m/s²) up to `topSpeed`.
    float acceleration = 0, topSpeed = 120;
    /// A missile turns towards `target` by this many degrees a second.
    float turnRate = 0;
    float gravityScale = 0;
    float radius = 0.1f;
    float lifeSeconds = 3;

    /// For the `DamageReceiver` that it hits or, with a `blastRadius`, for all in reach.
    float damage = 0;
    float blastRadius = 0;
    /// See `Blast::shove`.
    float blastShove = 9;
    /// Made where it strikes, facing out of the surface, and destroyed after `effectSeconds`.
    Template impactEffect;
    float effectSeconds = 3;
    SoundClip impactSound;

    /// Set by the launcher. It never hits the colliders on and below its owner.
    Ref<Object> owner;
    Ref<Object> target;

    /// It has struck a solid, or a receiver's own trigger, and is about to go.
    Event<const RayHit&> hit;

    /// Ends its flight at once, with no effect and no damage.
    void finish();
    bool flying() const { return flying_; }

    void onStart() override;
    void onStep() override;

private:
    void steer();
    std::vector<RayHit> hitsAlong(Vec3 from, Vec3 travel);
    void meet(const RayHit& touched);
    void detonate(const RayHit& touched);

    Ref<Collider> form_;
    Vec3 velocity_ = kZero;
    float age_ = 0;
    bool flying_ = true;
};

} // namespace brontar::kit
