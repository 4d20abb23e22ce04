// Engines and weather. Every loop is a whole number of cycles of all its tones and wobbles, so that it has no seam.
#include "content/sounds/Ingredients.h"
#include "content/sounds/Sounds.h"

#include "platform/core/Random.h"

namespace brontar::sounds {
namespace {

using enum Timbre;

// The rates in a recipe must fit `seconds`: in a loop of 2 seconds they have to be multiples of
// 0.5 hertz.
SoundClip loop(std::string name, float seconds, SoundClip::Recipe recipe) {
    return {std::move(name), seconds, std::move(recipe), ClipKind::Loop};
}

/// Holds a tone all the way round the loop.
void hold(Wave& wave, float gain, Tone tone) {
    constexpr float kOverlapSeconds = 0.25f;
    // Longer than the loop, so that the end of the tone overlaps its beginning. A length set by
    // the caller is overwritten.
    tone.seconds = wave.seconds() + kOverlapSeconds;
    if (tone.timbre == Noise) {
        // Noise never matches itself, so straight fades would leave a dip at the seam. It gets
        // equal fades in and out and goes through mixSeamlessly instead.
        tone.release = tone.attack;
        wave.mixSeamlessly(synthesise(tone), gain);
    } else {
        // A tone meets itself in step, so straight fades add up to an even level.
        tone.attack = tone.release = kOverlapSeconds;
        wave.mix(synthesise(tone), 0, gain);
    }
}

/// Strikes `count` times at even intervals, each time afresh.
void repeat(Wave& wave, float gain, int count, const std::function<Wave(std::uint64_t seed)>& strike) {
    // Seeds run from 1 to `count`. The step after the last strike would be the start of the loop,
    // so the rhythm carries on over the seam.
    for (int i = 0; i < count; ++i)
        wave.mix(strike(std::uint64_t(i) + 1), wave.seconds() * float(i) / float(count), gain);
}

} // namespace

const SoundClip kCarEngine = loop("CarEngine", 2, [](Wave& wave) {
    // In 2 seconds 64 hertz makes 128 cycles and the tremolo 32. The square below runs an octave
    // lower, at 64 cycles.
    hold(wave, 1, {.timbre = Saw, .hertz = {64}, .lowpass = {620}, .resonance = 1.6f, .tremolo = {16, 0.3f}});
    hold(wave, 0.45f, {.timbre = Square, .hertz = {32}, .lowpass = {300}});
    hold(wave, 0.3f, {.timbre = Noise, .bandpass = {650}, .tremolo = {64, 0.8f}});
    wave.saturate(2);
});

const SoundClip kTankEngine = loop("TankEngine", 2, [](Wave& wave) {
    hold(wave, 1, {.timbre = Saw, .hertz = {42}, .lowpass = {380}, .resonance = 2, .tremolo = {10.5f, 0.5f}});
    hold(wave, 0.5f, {.timbre = Noise, .lowpass = {450}, .tremolo = {21, 0.7f}});
    // Odd seeds knock high and even ones low. The count must stay even, or two equal knocks would
    // meet at the seam.
    repeat(wave, 0.28f, 18, [](std::uint64_t seed) { return knock(seed % 2 ? 1250 : 900, 0.08f, seed); });
    wave.saturate(2.2f);
});

const SoundClip kPlaneEngine = loop("PlaneEngine", 2, [](Wave& wave) {
    hold(wave, 1, {.timbre = Saw, .hertz = {98}, .lowpass = {1000}});
    // 1.5 hertz above the first saw, so the pair throbs three times in each loop.
    hold(wave, 0.6f, {.timbre = Saw, .hertz = {99.5f}, .lowpass = {750}});
    hold(wave, 0.5f, {.timbre = Noise, .bandpass = {1100}, .tremolo = {49, 0.4f}});
});

const SoundClip kRotor = loop("Rotor", 2, [](Wave& wave) {
    // 28 strikes in 2 seconds are 14 a second, the rate of the tremolo below. They come about
    // 0.071 apart, so each blast of 0.085 runs into the next.
    repeat(wave, 1, 28,
           [](std::uint64_t seed) { return blast(1300, 160, 0.085f, seed).mix(thump(75, 0.07f), 0, 0.7f); });
    hold(wave, 0.25f, {.timbre = Noise, .bandpass = {800}, .tremolo = {14, 0.5f}});
    hold(wave, 0.02f, {.timbre = Triangle, .hertz = {2150}, .vibrato = {3.5f, 0.004f}});
});

const SoundClip kSkid = loop("Skid", 1, [](Wave& wave) {
    hold(wave, 0.6f, {.timbre = Triangle, .hertz = {940}, .vibrato = {23, 0.035f}, .tremolo = {7, 0.3f}});
    // The high resonance narrows the noise to a whistle close above the squeal's own pitch.
    hold(wave, 1, {.timbre = Noise, .bandpass = {1250}, .resonance = 12});
    hold(wave, 0.3f, {.timbre = Noise, .bandpass = {2600}, .resonance = 3});
});

const SoundClip kSiren = loop("Siren", 2.5f, [](Wave& wave) {
    // The vibrato is the wail itself: at 0.8 a second it goes up and down exactly twice in 2.5
    // seconds.
    hold(wave, 1, {.timbre = Square, .hertz = {920}, .lowpass = {2000}, .vibrato = {0.8f, 0.3f}});
    wave.reverberate(0.15f, 0.6f);
});

const SoundClip kWind = loop("Wind", 5, [](Wave& wave) {
    hold(wave, 1, {.timbre = Noise, .lowpass = {380}, .tremolo = {0.4f, 0.25f}});
    // The band ends at 520, where it began, so the gusts join up. The different seeds keep this
    // layer and the next from being the same noise.
    hold(wave, 0.6f, {.timbre = Noise, .bandpass = {520, 880, 640, 1150, 700, 520}, .resonance = 4, .seed = 2});
    hold(wave, 0.15f, {.timbre = Noise, .bandpass = {2400}, .tremolo = {0.6f, 0.5f}, .seed = 3});
});

const SoundClip kFire = loop("Fire", 3, [](Wave& wave) {
    hold(wave, 1, {.timbre = Noise, .lowpass = {420}, .tremolo = {7, 0.2f}});
    hold(wave, 0.2f, {.timbre = Noise, .bandpass = {1900}, .tremolo = {3, 0.4f}, .seed = 2});
    // A fixed seed gives the same crackle whenever the clip is made. Each snap draws pitch, time
    // and gain in that order, and reordering the draws would change the sound.
    Random random(5);
    for (int crackle = 0; crackle < 60; ++crackle) {
        const Wave snap = knock(random.range(1400, 5500), 0.02f, std::uint64_t(crackle));
        const float at = random.range(0, wave.seconds());
        wave.mix(snap, at, random.range(0.1f, 0.8f));
    }
});

const SoundClip kPortal = loop("Portal", 4, [](Wave& wave) {
    hold(wave, 1, {.timbre = Saw, .hertz = {55}, .lowpass = {330}, .resonance = 3, .tremolo = {2, 0.3f}});
    // Half a hertz above the fourth harmonic of the 55 hertz saw, so the two beat slowly, twice in
    // the 4-second loop.
    hold(wave, 0.4f, {.hertz = {220.5f}, .vibrato = {0.5f, 0.02f}, .overtones = {2, 1.2f}});
    hold(wave, 0.2f, {.hertz = {659}, .vibrato = {5, 0.012f}, .tremolo = {0.75f, 0.8f}});
    // The band sweeps up and down twice and ends where it began, at 700, to keep the seam hidden.
    hold(wave, 0.3f, {.timbre = Noise, .bandpass = {700, 2600, 700, 2600, 700}, .resonance = 7});
    wave.reverberate(0.3f, 1.5f);
});

} // namespace brontar::sounds
