/*
 * Turns the share of time gone by into the share of the change to show. `eased` settles both ends
 * itself, so the formulas meet only what lies between. OutQuad, OutCubic and OutBack are one minus
 * their In shape at the time left.
 */
#include "platform/animation/Ease.h"

namespace brontar {
namespace {

// Below 0 until t reaches 1.7 / 2.7, about 0.63: at 0.4 it gives 0.16 * (1.08 - 1.7), about -0.1.
float windUp(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and two hops, each a parabola that touches 1 at its ends.
float bounce(float t) {
    constexpr float kFallEnds = 0.45f, kFirstHopEnds = 0.8f;
    if (t < kFallEnds) return t * t / (kFallEnds * kFallEnds);
    const float from = t < kFirstHopEnds ? kFallEnds : kFirstHopEnds, to = t < kFirstHopEnds ? kFirstHopEnds : 1;
    return 1 - (t - from) * (to - t) / (kFallEnds * kFallEnds);
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return windUp(t);
    case Ease::OutBack: return 1 - windUp(left);
    case Ease::OutBounce: return bounce(t);
    // The jump to 1 comes from the early return for t >= 1.
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace brontar
