#include "content/art/figures/Gait.h"

#include "platform/animation/Animator.h"

namespace brontar::art {
namespace {

// Lengths are in leg lengths, and speeds in leg lengths a second.
constexpr float kLongestSweep = 0.9f;
/// Below about this speed the steps get shorter as well as slower.
constexpr float kAmblingSpeed = 0.4f;
constexpr float kStandingSpeed = 0.01f, kUnderWaySpeed = 0.06f;
constexpr float kSpeedPerTurnDegree = 0.006f;
constexpr float kSlowestCycles = 0.3f, kFastestCycles = 4.5f;
constexpr float kWalkContact = 0.58f, kRunContact = 0.32f;
/// Carried faster than its legs can swing at the fastest cadence, a figure sprints: it reaches further, touches the
/// ground for less of each stride and quickens past that cadence, so that a planted foot still holds the ground. The
/// sprint is full at this many times the speed where it sets in.
constexpr float kSprintSweep = 1.3f, kSprintContact = 0.2f, kFullSprint = 4;

} // namespace

Gait::Gait(const Skeleton& body, const Animator& animator, float run) : running(run) {
    const float speed = animator.groundSpeed() / body.legLength();
    const float bustle = std::max(speed, std::abs(animator.turnRate()) * kSpeedPerTurnDegree);
    effort = fractionBetween(kStandingSpeed, kUnderWaySpeed, bustle);
    contact = blend(kWalkContact, kRunContact, running);
    const float sprintFrom = kFastestCycles * kLongestSweep / contact;
    const float sprint = fractionBetween(sprintFrom, kFullSprint * sprintFrom, speed);
    const float longest = blend(kLongestSweep, kSprintSweep, sprint);
    const float natural = contact * std::sqrt(bustle * (bustle + kAmblingSpeed)) / kLongestSweep;
    contact = blend(contact, kSprintContact, sprint);
    const float cadence = std::max(std::clamp(natural, kSlowestCycles, kFastestCycles), speed * contact / longest);
    cyclesPerSecond = effort > 0 ? cadence : 0;
    sweep = std::min(speed * contact / cadence, longest);
    lift = effort * blend(0.12f + 0.1f * sweep, 0.4f, running);
}

Stance Gait::sway(float phase) const {
    const float ahead = cowave(phase) * sweep, aside = wave(phase) * effort * (1 - running / 2);
    // A walker is lowest as a foot lands, and a runner halfway through its push.
    const float dip = cowave(2 * (phase - blend(0.05f, contact / 2, running)));
    const Vec4 bent = nudge(-0.03f, 0.42f, 0.12f) * running * effort;
    return {.shift = {0.035f * aside, -0.095f * sweep * sweep - 0.03f * dip * (effort + sweep) / 2, 0},
            .hips = {9 * running * effort, -6 * ahead, 2 * aside},
            .chest = {(3 + 1.5f * dip) * effort, 14 * ahead, -3 * aside},
            .head = {(-3 - 7 * running) * effort, -7 * ahead, aside},
            .tail = {(3 * dip + 9 * running) * effort, 11 * wave(phase - 0.1f) * effort},
            .fans = -0.25f * dip * effort,
            .rightHand = bent + nudge(0, 0.06f * ahead * ahead, -0.4f * ahead),
            .leftHand = bent + nudge(0, 0.06f * ahead * ahead, 0.4f * ahead)};
}

float lifeSeconds(const Animator& animator) {
    return animator.realTime ? animator.clock().realTime() : animator.clock().time();
}

} // namespace brontar::art
