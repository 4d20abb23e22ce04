// The voices and the weight of monsters and people.
#include "content/sounds/Ingredients.h"
#include "content/sounds/Sounds.h"

namespace brontar::sounds {

using enum Timbre;

// Three voices on one contour: the second about an octave above the first, the third about an
// octave below, with breath over them. Saturation comes after all the mixing, so it distorts them
// as one throat, and the echo comes last. The longest voice takes 1.9 of the 2.3 seconds, which
// leaves room for the echo.
const SoundClip kRoar("Brontar_Rage", 2.3f, [](Wave& wave) {
    wave.mix(throat({70, 118, 126, 112, 92, 58}, {320, 720, 820, 760, 560, 300}, 1.8f, 0.55f, {31, 0.5f}));
    wave.mix(throat({150, 262, 280, 244, 180, 120}, {500, 950, 1050, 900, 600}, 1.6f, 0.3f, {43, 0.3f}), 0.05f, 0.5f);
    wave.mix(throat({38, 56, 58, 48, 32}, {120, 190, 130}, 1.9f, 0.4f), 0, 0.6f);
    wave.mix(rush({900, 2000, 1500, 600}, 1.7f), 0, 0.3f).saturate(2.8f).reverberate(0.3f, 1.3f);
});

const SoundClip kGrowl("Brontar_Breath", 1.3f, [](Wave& wave) {
    // A flutter of 19 a second, deeper than the roar's, breaks the low voice into a rattle.
    wave.mix(throat({48, 66, 58, 42}, {230, 430, 360, 200}, 1.1f, 0.6f, {19, 0.7f}));
    wave.mix(rush({1300, 800, 400}, 0.9f), 0, 0.3f).saturate(2).reverberate(0.2f, 0.8f);
});

const SoundClip kMonsterStep("Brontar_Footstep1", 0.6f, [](Wave& wave) {
    wave.mix(thump(48, 0.5f)).mix(blast(700, 90, 0.35f), 0, 0.55f);
    // The stones start just after the impact. They fall over 0.2 seconds and ring for up to 0.2
    // more, so they end by 0.43, within the clip.
    wave.mix(debris({Stuff::Stone, 6, 500, 1600, 0.2f}), 0.03f, 0.12f);
});

const SoundClip kMonsterDeath("Brontar_Death", 3, [](Wave& wave) {
    // Saturated before the fall is mixed in, so only the voice is distorted. The body lands at
    // 1.7, while the voice is still dying away.
    wave.mix(throat({130, 150, 110, 78, 52, 34}, {600, 800, 600, 400, 260, 180}, 2.1f, 0.45f, {9, 0.35f}))
        .saturate(2.2f);
    wave.mix(thump(42, 0.9f), 1.7f).mix(blast(1100, 80, 1), 1.7f, 0.7f).reverberate(0.3f, 1.3f);
});

const SoundClip kChestBeat("ChestBeat", 1.1f, [](Wave& wave) {
    for (int blow = 0; blow < 4; ++blow) {
        // Blows fall at 0, 0.18, 0.36 and 0.54 seconds and alternate between 92 and 78 hertz, like
        // two fists.
        const float at = 0.18f * float(blow), hertz = blow % 2 ? 78 : 92;
        wave.mix(thump(hertz, 0.25f), at).mix(knock(hertz * 4, 0.1f), at, 0.6f);
    }
    wave.reverberate(0.2f, 0.6f);
});

const SoundClip kPunch("Punch", 0.3f, [](Wave& wave) {
    wave.mix(thump(85, 0.25f)).mix(blast(3500, 300, 0.12f), 0, 0.9f).saturate(2);
});

const SoundClip kFireBreath("FireBreath", 2.2f, [](Wave& wave) {
    // The lowpass opens quickly from 400 to 2400 hertz and closes again to 500, so the flame
    // flares up and then chokes.
    wave.mix(synthesise({.timbre = Noise,
                         .seconds = 2.2f,
                         .attack = 0.12f,
                         .release = 0.8f,
                         .lowpass = {400, 2400, 1700, 1500, 500},
                         .tremolo = {13, 0.2f}}));
    wave.mix(rush({90, 160, 110}, 2.1f), 0, 0.8f)
        .mix(debris({Stuff::Stone, 40, 1800, 5500, 1.8f}), 0.1f, 0.3f)
        .saturate(1.6f);
});

const SoundClip kFootstep("Footstep", 0.14f,
                          [](Wave& wave) { wave.mix(knock(240, 0.09f)).mix(blast(2600, 600, 0.08f), 0.02f, 0.3f); });

const SoundClip kYelp("Yelp", 0.45f, [](Wave& wave) {
    // Hardly any roughness, 0.04 against the roar's 0.55, keeps this voice clear and small.
    wave.mix(throat({260, 370, 330, 240, 170}, {650, 820, 600, 380}, 0.4f, 0.04f));
});

const SoundClip kParachute("Parachute", 0.9f, [](Wave& wave) {
    wave.mix(synthesise({.timbre = Noise,
                         .seconds = 0.45f,
                         .attack = 0.2f,
                         .release = 0.1f,
                         .bandpass = {1800, 700},
                         .tremolo = {24, 0.8f}}),
             0, 0.5f);
    // The canopy snaps open at 0.38, before the fluttering ends at 0.45, so there is no gap
    // between them.
    wave.mix(thump(95, 0.3f), 0.38f).mix(blast(1800, 200, 0.45f), 0.38f, 0.8f);
});

} // namespace brontar::sounds
