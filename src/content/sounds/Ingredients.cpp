/*
 * Builds each noise from one or more synthesised tones, with decays and releases given as shares
 * of the length so that the shape holds when a caller stretches it. The noise bursts take a seed,
 * and the same seed gives the same noise. Debris is made of the knocks and clangs defined here.
 * Debris and throats are scaled to a peak of 1, so a caller's gain means the same however many
 * layers went in.
 */
#include "content/sounds/Ingredients.h"

#include "platform/core/Random.h"

namespace brontar::sounds {

using enum Timbre;

// The pitch falls through `hertz` and ends a little below it: 48 starts at about 134 and ends at
// about 38.
Wave thump(float hertz, float seconds) {
    // Saturated, so that a small speaker has overtones to suggest the depth with.
    return synthesise({.seconds = seconds,
                       .hertz = {hertz * 2.8f, hertz * 1.3f, hertz, hertz * 0.9f, hertz * 0.8f},
                       .decay = seconds / 4,
                       .release = seconds / 4})
        .saturate(2.2f);
}

Wave blast(float brightHertz, float dullHertz, float seconds, std::uint64_t seed) {
    return synthesise({.timbre = Noise,
                       .seconds = seconds,
                       .attack = 0.001f,
                       .decay = seconds / 3.5f,
                       .release = seconds / 3,
                       .lowpass = {brightHertz, blend(dullHertz, brightHertz, 0.18f), dullHertz * 1.4f, dullHertz},
                       .seed = seed});
}

// Noise through a narrow band, so it has a hint of pitch at `hertz` without being a note.
Wave knock(float hertz, float seconds, std::uint64_t seed) {
    return synthesise({.timbre = Noise,
                       .seconds = seconds,
                       .attack = 0.0005f,
                       .decay = seconds / 5,
                       .release = seconds / 4,
                       .bandpass = {hertz},
                       .resonance = 4,
                       .seed = seed});
}

Wave clang(float hertz, float seconds) {
    // 1.414 is not a whole ratio, so the overtones do not line up with the tone and it clanks
    // instead of singing. There is no noise in it, hence no seed.
    return synthesise({.seconds = seconds,
                       .hertz = {hertz},
                       .attack = 0.0005f,
                       .decay = seconds / 5,
                       .release = seconds / 4,
                       .overtones = {1.414f, 2.6f, seconds / 3}});
}

Wave rush(Glide band, float seconds, float resonance) {
    // Swelling takes 35% of the time and fading 60%, so it hardly ever holds steady.
    return synthesise({.timbre = Noise,
                       .seconds = seconds,
                       .attack = seconds * 0.35f,
                       .release = seconds * 0.6f,
                       .bandpass = std::move(band),
                       .resonance = resonance});
}

Wave debris(const Scatter& scatter) {
    constexpr float kLongestPieceSeconds = 0.2f;
    // `seconds` is the span in which pieces start; the extra room lets the last one ring out.
    Wave wave(scatter.seconds + kLongestPieceSeconds);
    Random random(scatter.seed);
    for (int piece = 0; piece < scatter.pieces; ++piece) {
        // The power crowds the pieces towards the start: half of them fall in about the first 31%
        // of the time.
        const float lateness = std::pow(random.unit(), 1.7f);
        // Spread evenly by ratio, not by hertz: halfway between 500 and 1600 lies about 894.
        const float hertz = scatter.lowHertz * std::pow(scatter.highHertz / scatter.lowHertz, random.unit());
        const float seconds = kLongestPieceSeconds * random.range(0.3f, 1);
        // Only stone draws a seed here. The draws share one sequence, so adding or moving one
        // changes the pieces after it.
        const Wave hit = scatter.stuff == Stuff::Metal ? clang(hertz, seconds) : knock(hertz, seconds, random.next());
        wave.mix(hit, lateness * scatter.seconds, random.range(0.4f, 1) * (1 - 0.85f * lateness));
    }
    // Needs at least one piece, since the peak of silence is 0.
    return wave.amplify(1 / wave.peak());
}

Wave throat(Glide pitch, Glide mouth, float seconds, float roughness, Wobble flutter) {
    struct Resonance {
        float ratio, gain;
    };
    Tone buzz{.timbre = Saw,
              .seconds = seconds,
              .hertz = std::move(pitch),
              .attack = seconds * 0.07f,
              .release = seconds * 0.45f,
              .resonance = 3.5f,
              .tremolo = flutter,
              .roughness = roughness};
    Wave wave(seconds);
    for (const Resonance resonance : {Resonance{1, 1}, Resonance{1.75f, 0.65f}, Resonance{3.6f, 0.3f}}) {
        // Starts again from `mouth` each round, or the ratios would multiply up. A mouth at 320
        // hertz gives bands at 320, 560 and 1152, while the buzz keeps its pitch.
        buzz.bandpass = mouth;
        for (float& hertz : buzz.bandpass) hertz *= resonance.ratio;
        wave.mix(synthesise(buzz), 0, resonance.gain);
    }
    return wave.amplify(1 / wave.peak());
}

} // namespace brontar::sounds
