// A small synthesiser: one oscillator through filters and an envelope. Sounds are mixes of several such tones.
#pragma once

#include "platform/audio/Wave.h"

#include <cstdint>

namespace brontar {

enum class Timbre { Sine, Triangle, Saw, Square, Noise };

/// Frequencies in hertz, spread evenly over a tone's length; it glides from each to the next.
using Glide = std::vector<float>;

struct Wobble {
    float hertz = 0;
    /// As a share of what it varies.
    float depth = 0;
};

/// A second sine that bends the oscillator's phase: whole ratios sound like keys or brass, others like metal.
struct Overtones {
    float ratio = 0;
    /// In radians.
    float strength = 0;
    /// Seconds in which the strength falls to about a third; 0 holds it.
    float decay = 0;
};

struct Tone {
    Timbre timbre = Timbre::Sine;
    float seconds = 0.2f;
    Glide hertz = {440};
    /// The seconds it takes to rise, to fall to about a third (0 holds it), and to fade at its end.
    float attack = 0.002f, decay = 0, release = 0.02f;
    /// An empty one is left out.
    Glide lowpass, bandpass, highpass;
    /// From 0.7 (plain) to about 12 (ringing).
    float resonance = 0.7f;
    Wobble vibrato, tremolo;
    Overtones overtones;
    /// Random unevenness of pitch, 0..1: the rasp of a throat.
    float roughness = 0;
    std::uint64_t seed = 1;
};

/// Mono, with a peak of 1.
Wave synthesise(const Tone& tone);

} // namespace brontar
