// Walking and running that keep pace with the ground: stride and cadence follow from how fast a figure is carried.
#pragma once

#include "content/art/figures/Skeleton.h"

namespace brontar::art {

struct Gait {
    /// `running` goes from 0 for a walk to 1 for a run.
    Gait(const Skeleton& body, const Animator& animator, float running);

    Steps steps(float phase) const { return {phase, contact, sweep, lift}; }
    /// The bob, twist and arm swing that go with those steps.
    Stance sway(float phase) const;

    float running;
    /// From 0 when standing to 1 when under way, or turning on the spot.
    float effort;
    float cyclesPerSecond;
    float contact, sweep, lift;
};

/// Sine and cosine of a number of whole turns.
inline float wave(float turns) { return std::sin(turns * 2 * kPi); }
inline float cowave(float turns) { return std::cos(turns * 2 * kPi); }

/// The time by which an animator's breathing and swaying go, whatever its clips do.
float lifeSeconds(const Animator& animator);

} // namespace brontar::art
