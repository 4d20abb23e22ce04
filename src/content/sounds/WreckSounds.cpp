// Things breaking, blowing up and being fired.
#include "content/sounds/Ingredients.h"
#include "content/sounds/Sounds.h"

namespace brontar::sounds {
namespace {

using enum Timbre;
using enum Stuff;

/// The crack of a gun over the kick of its charge, with the street's echo. Bigger guns are deeper and longer.
SoundClip gun(std::string name, float seconds, float crackHertz, float kickHertz) {
    // The arguments scale each layer. For the pistol, with 0.4 s, 9000 Hz and 150 Hz, the blast
    // runs from 9000 to 450 Hz over 0.22 s, the knock sits at 3000 Hz and the thump at 150 Hz
    // lasts 0.16 s. The values are captured by copy, since the recipe can outlive this call.
    return {std::move(name), seconds, [=](Wave& wave) {
                wave.mix(blast(crackHertz, kickHertz * 3, seconds * 0.55f)).mix(knock(crackHertz / 3, 0.04f), 0, 0.7f);
                // Saturating before the echo fuses the layers into one hard bang and leaves the
                // echo itself undriven.
                wave.mix(thump(kickHertz, seconds * 0.4f), 0, 0.7f).saturate(3).reverberate(0.2f, seconds);
            }};
}

} // namespace

const SoundClip kBuildingCrash0("Building_Crash0", 1.3f, [](Wave& wave) {
    wave.mix(thump(58, 0.5f), 0, 0.8f).mix(blast(4200, 160, 0.9f, 2));
    // The stone is mixed in before the saturation, so that it is crushed together with the blow.
    wave.mix(debris({Stone, 46, 250, 2400, 0.9f, 2}), 0.02f, 0.8f).saturate(2).reverberate(0.18f, 0.9f);
});

const SoundClip kBuildingCrash1("Building_Crash1", 1.4f, [](Wave& wave) {
    // Two thumps 0.13 s apart make this a double blow, which sets it apart from the first crash.
    wave.mix(thump(70, 0.35f), 0, 0.7f).mix(thump(50, 0.5f), 0.13f, 0.6f).mix(blast(3000, 220, 0.8f, 3));
    wave.mix(debris({Stone, 34, 350, 3000, 1, 3}), 0.02f, 0.8f).saturate(2);
    // The metal joins after the saturation, so it stays a thin rattle on top, but before the echo,
    // so it shares the same space.
    wave.mix(debris({Metal, 16, 2400, 5200, 0.7f, 4}), 0.06f, 0.25f).reverberate(0.18f, 0.9f);
});

const SoundClip kCollapse("Building_Collapse", 3, [](Wave& wave) {
    wave.mix(blast(2600, 120, 1.2f, 5), 0, 0.8f).mix(rush({130, 220, 110, 60}, 2.8f, 0.8f));
    // Three falls, at 0, 0.55 and 1.1 s, each deeper and longer than the one before, over a rumble
    // that lasts 2.8 of the 3 seconds.
    wave.mix(thump(52, 0.6f), 0, 0.6f).mix(thump(44, 0.7f), 0.55f, 0.6f).mix(thump(38, 0.9f), 1.1f, 0.7f);
    wave.mix(debris({Stone, 130, 160, 2200, 2.4f, 5}), 0.05f, 0.9f).saturate(1.8f).reverberate(0.22f, 1.3f);
});

const SoundClip kCarCrash("Car_Crash", 0.9f, [](Wave& wave) {
    wave.mix(thump(80, 0.25f), 0, 0.8f).mix(blast(5000, 500, 0.35f, 6), 0, 0.8f);
    // The low metal goes through the saturation and becomes the crunch. The high metal on the next
    // line is added afterwards and stays separate, as the bits that scatter.
    wave.mix(debris({Metal, 14, 190, 800, 0.25f, 6}), 0, 0.9f).saturate(3);
    wave.mix(debris({Metal, 18, 2800, 5600, 0.55f, 7}), 0.07f, 0.35f);
});

const SoundClip kMetalCrash("Metal_Crash", 1.2f, [](Wave& wave) {
    // The pitches 187 and 463 Hz stand in no simple ratio, so they ring as struck metal and not as
    // a chord. The third clang, at 0.24 s, is softer and reads as a bounce.
    wave.mix(clang(187, 1.1f)).mix(clang(463, 0.7f), 0, 0.6f).mix(blast(6000, 700, 0.15f), 0, 0.8f);
    wave.mix(clang(251, 0.6f), 0.24f, 0.45f)
        .mix(debris({Metal, 8, 500, 1700, 0.6f}), 0.1f, 0.35f)
        .reverberate(0.15f, 0.7f);
});

const SoundClip kWoodCrash("Wood_Crash", 0.8f, [](Wave& wave) {
    // Stone debris in a narrow, low range serves as splinters here. The late thump at 0.3 s is the
    // trunk or plank hitting the ground.
    wave.mix(knock(1900, 0.06f)).mix(debris({Stone, 18, 450, 1500, 0.22f, 8}), 0.01f, 0.9f);
    wave.mix(rush({4500, 2500}, 0.5f, 0.8f), 0.1f, 0.18f).mix(thump(105, 0.2f), 0.3f, 0.45f).saturate(1.8f);
});

const SoundClip kGlassCrash("Glass_Crash", 0.9f, [](Wave& wave) {
    // Noise with everything below 2800 Hz held back gives the first burst, and high metal debris
    // stands in for the falling shards.
    wave.mix(synthesise({.timbre = Noise, .seconds = 0.25f, .decay = 0.05f, .highpass = {2800}}), 0, 0.8f);
    wave.mix(debris({Metal, 36, 2200, 6000, 0.65f, 9}));
});

const SoundClip kSplash("Splash", 1.1f, [](Wave& wave) {
    wave.mix(thump(90, 0.2f), 0, 0.4f).mix(blast(6500, 1100, 1, 10), 0.02f).mix(rush({700, 2600, 1500}, 0.7f), 0, 0.6f);
    for (int bubble = 0; bubble < 7; ++bubble) {
        // Multiplying by 3 modulo 7 visits the steps as 0, 3, 6, 2, 5, 1, 4, so the bubbles start
        // at 380, 770, 1160, 640 Hz and so on: seven different pitches in no plain scale. The 7
        // must match the loop's count, and a multiple of 3 would repeat pitches.
        const float hertz = 380 + 130 * float(bubble * 3 % 7);
        // Each bubble slides up to 1.9 times its pitch, the first from 380 to 722 Hz. The last one
        // starts at 0.74 s and so ends well within the clip.
        wave.mix(synthesise({.seconds = 0.07f, .hertz = {hertz, hertz * 1.9f}, .decay = 0.025f}),
                 0.2f + 0.09f * float(bubble), 0.2f);
    }
});

const SoundClip kExplosion("Explosion", 1.7f, [](Wave& wave) {
    wave.mix(blast(5500, 90, 1.4f, 11))
        .mix(thump(52, 0.8f), 0, 0.7f)
        .mix(blast(420, 70, 1.5f, 12), 0.02f, 0.7f)
        .saturate(3);
    // Added after the saturation and quietly, so that the stones patter down behind the blast.
    wave.mix(debris({Stone, 20, 600, 3200, 1, 11}), 0.2f, 0.2f).reverberate(0.22f, 1.2f);
});

const SoundClip kBigExplosion("Big_Explosion", 3.2f, [](Wave& wave) {
    // The explosion has two stages: a sharp crack at once, then the long, deep bodies at 0.1 and
    // 0.14 s. The longest ends at 3.1 s, just inside the clip.
    wave.mix(blast(7000, 120, 0.9f, 13), 0, 0.8f)
        .mix(blast(2600, 60, 2.8f, 14), 0.14f)
        .mix(blast(260, 50, 3, 15), 0.1f);
    wave.mix(thump(56, 0.5f), 0, 0.6f).mix(thump(36, 1.6f), 0.14f, 0.8f).saturate(3.5f);
    wave.mix(debris({Metal, 18, 300, 1900, 1.8f, 13}), 0.5f, 0.15f).reverberate(0.28f, 1.8f);
});

const SoundClip kPistol = gun("Pistol", 0.4f, 9000, 150);
// One round of automatic fire, so it is the shortest of the four guns and leaves the least tail
// under the next round.
const SoundClip kRifle = gun("Rifle", 0.24f, 6500, 115);
const SoundClip kShotgun = gun("Shotgun", 0.8f, 5500, 80);
const SoundClip kCannon = gun("Cannon", 1.5f, 3200, 48);

const SoundClip kRocket("Rocket", 1.3f, [](Wave& wave) {
    wave.mix(thump(90, 0.2f), 0, 0.7f).mix(blast(3000, 400, 0.25f), 0, 0.7f);
    // The band of noise opens up to 2600 Hz and then sinks to 600 Hz, like a rocket that flares
    // and flies off. The saturation at the end also covers the launch mixed in above.
    wave.mix(synthesise({.timbre = Noise,
                         .seconds = 1.25f,
                         .attack = 0.08f,
                         .decay = 0.5f,
                         .release = 0.4f,
                         .bandpass = {900, 2600, 1700, 1000, 600},
                         .resonance = 2,
                         .tremolo = {47, 0.25f}}))
        .saturate(1.8f);
});

const SoundClip kLaser("Laser", 0.4f, [](Wave& wave) {
    // Pitch and filter fall together, from 2300 to 190 Hz and from 6000 to 1200 Hz, so the shot
    // darkens as it drops.
    wave.mix(synthesise({.timbre = Saw,
                         .seconds = 0.3f,
                         .hertz = {2300, 750, 330, 190},
                         .decay = 0.1f,
                         .lowpass = {6000, 1200},
                         .resonance = 3,
                         .vibrato = {60, 0.06f}}))
        .reverberate(0.2f, 0.4f);
});

const SoundClip kBulletHit("BulletHit", 0.25f, [](Wave& wave) {
    wave.mix(knock(1700, 0.05f)).mix(clang(760, 0.12f), 0, 0.5f);
    // A soft falling whistle just after the hit, for the ricochet.
    wave.mix(synthesise({.seconds = 0.2f, .hertz = {3300, 1700}, .decay = 0.06f}), 0.02f, 0.25f);
});

const SoundClip kReload("Reload", 0.55f, [](Wave& wave) {
    // The slide takes from 0.2 to 0.32 s and ends exactly where the next knock starts. Moving one
    // means moving the other.
    wave.mix(knock(1500, 0.06f), 0, 0.7f).mix(rush({1800, 3400}, 0.12f, 4), 0.2f, 0.35f);
    wave.mix(knock(2400, 0.05f), 0.32f).mix(clang(620, 0.1f), 0.38f, 0.7f);
});

const SoundClip kHorn("Horn", 0.55f, [](Wave& wave) {
    // Two notes a major third apart, as on a car with a pair of horns. They are saturated together
    // after the loop, so that they roughen each other.
    for (const float hertz : {392.0f, 494.0f})
        wave.mix(synthesise({.timbre = Saw,
                             .seconds = 0.5f,
                             .hertz = {hertz},
                             .attack = 0.015f,
                             .release = 0.05f,
                             .lowpass = {2100},
                             .resonance = 2.5f}));
    wave.saturate(2);
});

} // namespace brontar::sounds
