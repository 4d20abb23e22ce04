// The raw noises that the effects are mixed from.
#pragma once

#include "platform/audio/Synth.h"

namespace brontar::sounds {

/// A blow felt more than heard: a sine that drops to `hertz`.
Wave thump(float hertz, float seconds);
/// A burst of noise that dulls from one frequency to another as it dies.
Wave blast(float brightHertz, float dullHertz, float seconds, std::uint64_t seed = 1);
/// A short knock on something hard.
Wave knock(float hertz, float seconds, std::uint64_t seed = 1);
/// Struck metal or glass.
Wave clang(float hertz, float seconds);
/// Air rushing through a band of frequencies, swelling and fading.
Wave rush(Glide band, float seconds, float resonance = 1.5f);

enum class Stuff { Stone, Metal };
struct Scatter {
    Stuff stuff;
    int pieces;
    float lowHertz, highHertz;
    float seconds;
    std::uint64_t seed = 1;
};
/// Pieces falling: thick and loud at first, then fewer and fainter.
Wave debris(const Scatter& scatter);

/// A voice: a rough buzz at `pitch`, shaped by a mouth whose lowest resonance follows `mouth`.
Wave throat(Glide pitch, Glide mouth, float seconds, float roughness, Wobble flutter = {});

} // namespace brontar::sounds
