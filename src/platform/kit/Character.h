// A person on a capsule body who walks, runs, jumps and can be hurt. Whoever drives him, thumbs or a mind, only fills
// in `input`. His origin is at his feet; his capsule should begin at `stepHeight`, since he hovers over kerbs.
#pragma once

#include "platform/kit/DamageReceiver.h"
#include "platform/scene/Action.h"

#include <optional>

namespace brontar {
class Animator;
class Body;
} // namespace brontar

namespace brontar::kit {

class Character : public DamageReceiver {
public:
    struct Input {
        /// Along the ground; at its full length of 1 he runs.
        Vec3 move = kZero;
        /// He faces this point in place of the way he goes, and keeps to `aimingSpeed`.
        std::optional<Vec3> face;
    };
    /// How he moves while the air carries him, in metres a second.
    struct Glide {
        float sink = 0, speed = 0;
    };

    Input input;
    std::optional<Glide> glide;

    /// Metres a second.
    float runSpeed = 7, aimingSpeed = 4.2f;
    /// Metres.
    float jumpHeight = 1.5f, stepHeight = 0.4f;
    LayerMask groundLayers = kAllLayers;
    /// Should he ever sink below this height, he is put back where he last stood.
    float lowestHeight = -30;

    float maxHealth = 100;
    /// Hit points a second, once he has been left alone for `secondsBeforeHealing`.
    float healingRate = 0, secondsBeforeHealing = 8;

    /// Optional. It is given the bools "airborne" and "dead", and the trigger "jump".
    Ref<Animator> animator;
    Event<float> healthChanged;
    Event<> jumped;
    /// With the speed of the fall.
    Event<float> landed;
    Actions onDeath;

    /// Asked for just before he lands, it still counts.
    void jump();
    bool grounded() const { return grounded_; }
    /// From his feet to whatever he would land on.
    float heightAboveGround() const;
    Vec3 velocity() const;

    float health() const { return maxHealth - wounds_; }
    bool dead() const { return health() <= 0; }
    /// Held to 0..`maxHealth`. At 0 he dies, once and for good.
    void setHealth(float value);
    void hurt(float damage) { setHealth(health() - damage); }
    void receive(const Blow& blow) override;

    void onWake() override;
    void onEnable() override;
    void onStep() override;

private:
    /// Negative where the ground is above his soles.
    std::optional<float> gapToGround(float reach) const;
    float riseSpeed(float current);
    Vec3 travelVelocity(Vec3 current) const;
    void turn();

    Ref<Body> body_;
    Vec3 lastFooting_ = kZero;
    float wounds_ = 0, secondsUnhurt_ = 0, secondsInAir_ = 0, jumpWish_ = 0;
    bool grounded_ = false;
};

} // namespace brontar::kit
