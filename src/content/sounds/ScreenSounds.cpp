// Buttons, rewards and jingles: tuned and bright, so that they stand apart from the noise of the city.
#include "content/sounds/Ingredients.h"
#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace brontar::sounds {

using enum Timbre;

// A short tone slides up from 620 Hz, and a quieter, higher knock at the same moment gives it an
// edge. Buttons made by makeButton check whether this very clip has just started before they
// click.
const SoundClip kClick("Click", 0.09f, [](Wave& wave) {
    wave.mix(synthesise({.seconds = 0.08f, .hertz = {620, 1050, 1100}, .attack = 0.001f, .decay = 0.016f}));
    wave.mix(knock(2800, 0.02f), 0, 0.35f);
});

// At 700 beats a minute one beat lasts about 0.086 s, so a bar of notes becomes a quick figure of
// two tones, falling from G3 to D3.
const SoundClip kDenied("Denied", 0.36f, [](Wave& wave) { Score(wave, 700).play({squareLead}, 0, "G3 . D3 -"); });

const SoundClip kStar("Star", 0.9f, [](Wave& wave) {
    Score(wave, 1200).play({bell}, 0, "G5 D6 G6+B6 .");
    wave.reverberate(0.25f, 0.8f);
});

// The second note starts 0.05 s after the first and is louder. From 1760 to 2637 Hz is a rise of a
// fifth, and the clang at 2640 Hz adds a metallic edge to that upper note.
const SoundClip kCoin("CoinCollected", 0.35f, [](Wave& wave) {
    wave.mix(clang(2640, 0.1f), 0, 0.3f).mix(marimba(1760, 0), 0, 0.6f).mix(marimba(2637, 0), 0.05f, 0.8f);
});

const SoundClip kPowerUp("RageCollected", 0.7f, [](Wave& wave) {
    wave.mix(synthesise({.timbre = Saw,
                         .seconds = 0.45f,
                         .hertz = {180, 300, 880},
                         .attack = 0.02f,
                         .release = 0.15f,
                         .lowpass = {700, 5000},
                         .resonance = 3,
                         .vibrato = {22, 0.07f}}));
    // Comes in at 0.33 s, before the sweep has ended at 0.45 s, and lies an octave above the 880
    // Hz that the sweep climbs to.
    wave.mix(marimba(1760, 0), 0.33f, 0.6f).reverberate(0.25f, 0.5f);
});

const SoundClip kLootbox("LootboxCollectSound", 1.4f, [](Wave& wave) {
    wave.mix(knock(330, 0.18f)).mix(rush({1500, 8000}, 0.8f), 0.1f, 0.2f);
    // The two leading rests let the knock of the lid be heard before the bells climb.
    Score(wave, 340).play({bell, 0.45f}, 0, ". . F5 A5 C6 E6 F6 A6+C7 . .");
    wave.reverberate(0.3f, 1);
});

const SoundClip kWeaponPickup("WeaponPickup", 0.45f, [](Wave& wave) {
    wave.mix(knock(1300, 0.07f)).mix(clang(900, 0.12f), 0.09f, 0.6f).mix(marimba(1319, 0), 0.12f, 0.5f);
});

// One clip holds both halves of the clock: a bright tick at once and a lower, softer one half a
// second later.
const SoundClip kClockTick("ClockTick", 0.65f, [](Wave& wave) {
    wave.mix(knock(2300, 0.05f)).mix(clang(1150, 0.05f), 0, 0.4f).mix(knock(1400, 0.06f), 0.5f, 0.7f);
});

// The lower knock starts 4 ms late and ends at 0.044 s, just inside the clip.
const SoundClip kTyping("Typing", 0.05f,
                        [](Wave& wave) { wave.mix(knock(3200, 0.03f)).mix(knock(700, 0.04f), 0.004f, 0.6f); });

const SoundClip kWhoosh("Whoosh", 0.35f, [](Wave& wave) { wave.mix(rush({300, 1500, 450}, 0.35f, 2)); });

const SoundClip kWin("Win", 3, [](Wave& wave) {
    Score score(wave, 190);
    // The melody has twelve steps in its first bar and the chords below have four, so three melody
    // steps fall on each chord step. D5 therefore meets the chord on B flat and E5 the one on C,
    // before both parts land on F in bar 1.
    score.play({brass, 0.5f}, 0, "F4 A4 C5 F5 - C5 D5 - - E5 - - | F5 - - .");
    score.play({brass, 0.22f}, 0, "F3+C4 - Bb3+F4 C4+G4 | F3+C4+A4 - - .");
    // Starts in bar 1, as a quick run over the final chord, together with the cymbal and the last
    // tom.
    score.play({bell, 0.2f}, 1, "F5 A5 C6 F6 A6 C7 . . . . . . . . . .");
    score.beat(tom(87), 0.5f, 0, 1, "x...x.xo");
    score.beat(tom(87), 0.6f, 1, 1, "x");
    score.beat(cymbal(), 0.22f, 1, 1, "x");
    wave.reverberate(0.25f, 1.2f);
});

const SoundClip kPhone("Phone", 0.8f, [](Wave& wave) { Score(wave, 520).play({marimba}, 0, "E5 B5 G#5 . E6 ."); });

const SoundClip kTeleport("Teleport", 1.4f, [](Wave& wave) {
    wave.mix(synthesise({.seconds = 0.9f,
                         .hertz = {140, 420, 2400},
                         .attack = 0.2f,
                         .release = 0.3f,
                         .vibrato = {17, 0.12f},
                         .overtones = {1.5f, 1.5f}}));
    // The thump lands at 0.8 s, while the rising tone is still fading out, so that arrival and
    // departure overlap. The echo comes last and covers all the layers.
    wave.mix(rush({400, 7000}, 1, 4), 0, 0.6f).mix(thump(70, 0.4f), 0.8f, 0.7f).reverberate(0.4f, 1);
});

} // namespace brontar::sounds
