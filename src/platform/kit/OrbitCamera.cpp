/*
 * Places the camera after the frame's movement. Drags and his travel first change yaw and pitch,
 * then framing and foot height are eased towards their goals, and the result becomes an arm from
 * his head to the camera, shortened where something blocks it. The eased values carry over from
 * frame to frame until it is enabled afresh.
 */
#include "platform/kit/OrbitCamera.h"

#include "platform/input/Input.h"
#include "platform/kit/Character.h"
#include "platform/kit/Smoothing.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

/// The share of each gap that is closed in a second.
constexpr float kFramingFollow = 6, kHeightFollow = 12, kPitchReturn = 2.5f, kArmReturn = 3, kSwingBehind = 7;
constexpr float kHighestPitch = -55, kLowestPitch = 70, kSecondsBeforeReturn = 1.5f;
/// Degrees that it swings for each metre that he goes sideways, so that one thumb is enough to get about.
constexpr float kSwingPerMetre = 6;
constexpr float kClearance = 0.35f, kHeadHeight = 1.5f, kLongestLag = 1;

} // namespace

void OrbitCamera::onAfterFrame() {
    if (!target || !target->live()) return;
    const float delta = clock().delta();
    const Vec3 feet = target->object().position();
    const Framing& wanted = target->glide ? gliding : closeUp ? aiming : walking;
    // The first frame takes its goals at once, instead of easing in from old values.
    if (!std::exchange(placed_, true)) {
        framing_ = wanted;
        yaw_ = yawOf(target->object().forward());
        pitch_ = target->glide ? glidingPitch : walkingPitch;
        feetHeight_ = feet.y;
        armShare_ = 1;
    }
    if (delta > 0) {
        lookAround(delta);
        followTravel(delta);
    }
    for (const auto part : {&Framing::distance, &Framing::height, &Framing::side})
        framing_.*part = blend(framing_.*part, wanted.*part, closing(kFramingFollow, delta));
    // Stairs are smoothed, but a fall cannot leave the view behind: with his feet at 7 m, a
    // followed height of 10 m becomes 8 m at most.
    feetHeight_ = std::clamp(blend(feetHeight_, feet.y, closing(kHeightFollow, delta)), feet.y - kLongestLag,
                             feet.y + kLongestLag);

    // The arm starts at his head, which is never in a wall as the point beside his shoulder may be.
    const Quat view = fromEuler(pitch_, yaw_, 0);
    const Vec3 head = feet + kUp * kHeadHeight, pivot{feet.x, feetHeight_ + framing_.height, feet.z};
    const Vec3 arm = pivot + view * Vec3(framing_.side, 0, -framing_.distance) - head;
    // The smaller value pulls the camera in at once when a wall comes between, and lets it out
    // slowly afterwards.
    armShare_ = std::min(blend(armShare_, 1, closing(kArmReturn, delta)), clearShare(head, arm));
    object().setPose({head + arm * armShare_, view});
}

void OrbitCamera::lookAround(float delta) {
    secondsSinceDrag_ += delta;
    for (const Touch& touch : use<Input>().touches()) {
        if (touch.onCanvas) continue;
        const Vec2 degrees = touch.delta / float(world().screen().height()) * dragDegrees;
        yaw_ += degrees.x;
        pitch_ = std::clamp(pitch_ + degrees.y, kHighestPitch, kLowestPitch);
        secondsSinceDrag_ = 0;
    }
}

void OrbitCamera::followTravel(float delta) {
    if (followBehind) yaw_ = blendAngle(yaw_, yawOf(target->object().forward()), closing(kSwingBehind, delta));
    secondsSinceGlide_ = target->glide ? 0 : secondsSinceGlide_ + delta;
    // A recent drag, or a facing that he is made to keep, holds off the turning below.
    if (secondsSinceDrag_ < kSecondsBeforeReturn || target->input.face) return;
    // At 3 m/s sideways this is 18 degrees a second.
    if (!target->glide) yaw_ += dot(target->velocity(), object().right()) * kSwingPerMetre * delta;
    // Standing still, he keeps the pitch that the player chose, except just after a glide, when
    // the steep view is taken back.
    if (target->input.move != kZero || secondsSinceGlide_ < kSecondsBeforeReturn)
        pitch_ = blend(pitch_, target->glide ? glidingPitch : walkingPitch, closing(kPitchReturn, delta));
}

float OrbitCamera::clearShare(Vec3 from, Vec3 arm) const {
    const auto hit = use<Physics>().sweepSphere(from, kClearance, arm, length(arm),
                                                {.layers = obstacles, .ignore = &target->object()});
    return hit ? hit->distance / length(arm) : 1;
}

} // namespace brontar::kit
