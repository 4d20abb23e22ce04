/*
 * Turns a character's `input` into motion, once per physics step, and keeps his health. The body
 * has no gravity of its own: a sphere swept downwards measures the gap to the ground, and from it
 * `riseSpeed` picks a vertical speed that holds him at ground height, drops him or launches a
 * jump. Horizontal speed and spin are then steered towards `input`. Health is stored as wounds,
 * and death clears the input in every later step while the body goes on falling and settling.
 */
#include "platform/kit/Character.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

constexpr float kStep = Clock::kStepSeconds;
/// Twice the earth's, since a true jump feels like floating.
constexpr float kGravity = 20, kTopFallSpeed = 40;
/// Metres a second, each second.
constexpr float kGroundGrip = 42, kAirGrip = 12, kGlideGrip = 9, kGlideBraking = 34;
/// The share of the gap to the ground, and to his heading, that is closed in a second.
constexpr float kSettleRate = 22, kTurnRate = 16, kGlideTurnRate = 3;
constexpr float kProbeRadius = 0.2f, kProbeHeight = 1, kFarthestGround = 2000;
/// A jump is still granted this long after it was asked for, or after he ran off an edge.
constexpr float kJumpGraceSeconds = 0.15f;
constexpr float kSecondsBeforeFalling = 0.2f, kLeastStride = 0.05f;

} // namespace

void Character::onWake() {
    body_ = object().get<Body>();
    body_->useGravity = false;
    body_->swept = true;
    body_->frozenRotation = {.x = true, .z = true};
    // A half turn asks for exactly this spin, so `turn` is never cut short.
    body_->maxSpin = kTurnRate * kPi;
}

// Wounds are kept, so switching him off and on neither heals nor revives him.
void Character::onEnable() {
    body_->halt();
    object().setRotation(aroundAxis(kUp, yawOf(object().forward())));
    input = {};
    grounded_ = false;
    secondsInAir_ = jumpWish_ = 0;
}

void Character::jump() { jumpWish_ = kJumpGraceSeconds; }

Vec3 Character::velocity() const { return body_ ? body_->velocity() : kZero; }

float Character::heightAboveGround() const { return gapToGround(kFarthestGround).value_or(kFarthestGround); }

std::optional<float> Character::gapToGround(float reach) const {
    // The sphere's centre starts 1 m above his feet and its underside reaches them after 0.8 m. A
    // hit at 0.7 m thus means ground 0.1 m above his soles, a gap of -0.1.
    constexpr float kToSoles = kProbeHeight - kProbeRadius;
    const auto hit = use<Physics>().sweepSphere(object().position() + kUp * kProbeHeight, kProbeRadius, -kUp,
                                                kToSoles + reach, {.layers = groundLayers, .ignore = &object()});
    return hit ? std::optional(hit->distance - kToSoles) : std::nullopt;
}

void Character::onStep() {
    if (dead()) input = {};
    if (object().position().y < lowestHeight) {
        object().setPosition(lastFooting_ + kUp).skipBlending();
        body_->halt();
    }
    const Vec3 before = body_->velocity();
    // Must come before `travelVelocity`, which chooses its grip by the `grounded_` that this call
    // updates.
    const float rise = riseSpeed(before.y);
    body_->setVelocity(travelVelocity(flat(before)) + kUp * rise);
    turn();
    if (animator) animator->setBool("airborne", secondsInAir_ > kSecondsBeforeFalling);

    secondsUnhurt_ += kStep;
    if (secondsUnhurt_ > secondsBeforeHealing) setHealth(health() + healingRate * kStep);
}

float Character::riseSpeed(float current) {
    // On his feet he follows the ground down a step; in the air he meets it only on the way down.
    std::optional<float> gap;
    // While he rises off the ground nothing is probed, so a jump isn't pulled back down at once.
    // In a fall the probe reaches just as far as he will drop in this step.
    if (grounded_ || current <= 0) gap = gapToGround(grounded_ ? stepHeight : -current * kStep);
    const bool touchesDown = gap && !grounded_;
    grounded_ = gap.has_value();
    secondsInAir_ = grounded_ ? 0 : secondsInAir_ + kStep;
    if (grounded_) lastFooting_ = object().position();
    if (touchesDown) landed.raise(-current);

    jumpWish_ -= kStep;
    if (jumpWish_ > 0 && secondsInAir_ < kJumpGraceSeconds && !glide && !dead()) {
        grounded_ = false;
        jumpWish_ = 0;
        // Uses up the grace for running off an edge, so a second press can't jump again in
        // mid-air.
        secondsInAir_ = kJumpGraceSeconds;
        if (animator) animator->setTrigger("jump");
        jumped.raise();
        // The launch speed that gravity eats up at `jumpHeight`: for 1.5 m, the root of 2 * 20 *
        // 1.5, about 7.7 m/s.
        return std::sqrt(2 * kGravity * jumpHeight);
    }
    // A gap of 0.1 m gives 2.2 m/s downwards; a negative gap lifts him.
    if (grounded_) return -*gap * kSettleRate;
    const float sink = glide ? glide->sink : kTopFallSpeed;
    return moveTowards(current, -sink, (current < -sink ? kGlideBraking : kGravity) * kStep);
}

Vec3 Character::travelVelocity(Vec3 current) const {
    const float speed = glide ? glide->speed : input.face ? aimingSpeed : runSpeed;
    const float grip = grounded_ ? kGroundGrip : glide ? kGlideGrip : kAirGrip;
    return moveTowards(current, limitLength(flat(input.move), 1) * speed, grip * kStep);
}

void Character::turn() {
    const Vec3 way = flat(input.face ? *input.face - object().position() : input.move);
    // Too short a way gives no heading, so he keeps the one he has.
    const float degrees = length(way) > kLeastStride ? angleDelta(yawOf(object().forward()), yawOf(way)) : 0;
    body_->setAngularVelocity(kUp * degrees * kDegToRad * (glide ? kGlideTurnRate : kTurnRate));
}

void Character::receive(const Blow& blow) {
    if (dead()) return;
    DamageReceiver::receive(blow);
    hurt(blow.damage);
}

void Character::setHealth(float value) {
    const float wounds = maxHealth - std::clamp(value, 0.0f, maxHealth);
    if (dead() || wounds == wounds_) return;
    if (wounds > wounds_) secondsUnhurt_ = 0;
    wounds_ = wounds;
    healthChanged.raise(health());
    // True only for the blow that kills, since the dead return above.
    if (!dead()) return;
    if (animator) animator->setBool("dead", true);
    onDeath.run();
}

} // namespace brontar::kit
