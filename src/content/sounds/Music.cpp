// The five tunes. Each has two sections of eight bars, and its last bar leads back into its first.
#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace brontar::sounds {
namespace {

constexpr int kBars = 16;
constexpr int kSecondSection = 8;

// Wraps one of the writers below in a clip. The recipe opens a score on the wave, lets the writer
// fill it and then treats the whole mix. The clip's length and the score share one tempo and the
// length counts kBars, so a writer has to lay out its parts over bars 0 to 15.
SoundClip tune(std::string name, float beatsPerMinute, float roomSeconds, void (*write)(Score&)) {
    // Captures by value, because the recipe can run after this call has returned and its
    // parameters are gone. It does not use the name, so moving the name out below leaves it
    // intact.
    const auto recipe = [=](Wave& wave) {
        Score score(wave, beatsPerMinute);
        write(score);
        // The echo comes before the saturation, so the echoes are driven together with the notes.
        wave.reverberate(0.2f, roomSeconds).saturate(1.2f);
    };
    return {std::move(name), Score::secondsOf(kBars, beatsPerMinute), recipe, ClipKind::Music};
}

// Shared by the five tunes. A cymbal opens each section at bars 0 and 8, and a tom fill closes
// each at bars 7 and 15, so the second fill also covers the return to the start.
void markSections(Score& score) {
    for (const int bar : {0, kSecondSection}) {
        score.beat(cymbal(), 0.16f, bar, 1, "x", -0.3f);
        // The two toms split one fill of 16 steps: the higher one takes steps 10 and 12, counted
        // from 0, and the lower one answers on 13, 14 and 15. A change to one pattern must leave
        // room for the other.
        score.beat(tom(150), 0.3f, bar + 7, 1, "..........x.x...", -0.4f);
        score.beat(tom(105), 0.35f, bar + 7, 1, ".............oxx", 0.4f);
    }
}

/// A swaggering march in D minor, which opens out into F major.
void menuTheme(Score& score) {
    // One offset per bar, in semitones from the D on which the patterns below are written: -4
    // gives B flat, -2 C, -5 A and 3 F. The chords of the strings are written out separately and
    // must change with these.
    constexpr int kRoots[kBars] = {0, 0, -4, -2, 0, 0, -4, -5, 3, -2, 0, -4, 3, -2, -4, -5};
    score.follow({roundBass, 0.42f}, 0, "D2 - . D2 A2 - D2 .", kRoots);
    // Holds just the root, its fifth and its octave. With no third in it, the same shape fits the
    // minor and the major chords that the roots pass through.
    score.follow({pluck, 0.13f, 0.5f}, 0, "D4 A4 D5 A4 D4 A4 D5 A4", kRoots);
    // Written out bar by bar, since shifting one chord would keep it minor throughout. The C sharp
    // in bars 7 and 15 makes A major, which pulls back to D minor.
    score.play({strings, 0.08f, -0.4f}, 0,
               "A3+D4+F4 | A3+D4+F4 | Bb3+D4+F4 | G3+C4+E4 | A3+D4+F4 | A3+D4+F4 | Bb3+D4+F4 | A3+C#4+E4 |"
               "A3+C4+F4 | G3+C4+E4 | A3+D4+F4 | Bb3+D4+F4 | A3+C4+F4 | G3+C4+E4 | Bb3+D4+F4 | A3+C#4+E4");
    score.play({brass, 0.36f}, 0,
               "D4 - - A3 D4 - E4 F4 | A4 - - - F4 - D4 . | F4 - - D4 F4 - G4 A4 | G4 - - - E4 - C4 . |"
               "D4 - - A3 D4 - E4 F4 | A4 - - - D5 - C5 A4 | Bb4 - - A4 G4 - F4 G4 | A4 - - - - - . .");
    constexpr std::string_view kAnswer =
        "C5 - - A4 F4 - A4 C5 | E5 - - D5 C5 - G4 . | F5 - - E5 D5 - A4 C5 | D5 - - - Bb4 - . . |"
        "C5 - - A4 F4 - A4 C5 | G5 - - F5 E5 - C5 . | D5 - F5 - D5 - Bb4 - | C#5 - - - A4 - E4 -";
    // The same answer sounds twice, an octave lower on the brass and as written on the bell, so a
    // change to the tune reaches both.
    score.play({brass, 0.26f, -0.1f}, kSecondSection, kAnswer, -12);
    score.play({bell, 0.2f, 0.2f}, kSecondSection, kAnswer);
    score.beat(kick(), 0.55f, 0, kBars, "x.....o.x.......");
    score.beat(snare(), 0.24f, 0, kBars, "....x.......x..o");
    score.beat(shaker(), 0.08f, 0, kBars, "xoxoxoxo", 0.3f);
    markSections(score);
}

/// Stamping rock in E minor.
void cityTheme(Score& score) {
    constexpr std::string_view kRiff = "E2 E2 . E2 G2 - E2 A2 | E2 E2 . E2 Bb2 A2 G2 - | E2 E2 . E2 G2 - E2 A2 |"
                                       "C3 - C3 C3 D3 - D3 D3";
    // The riff lasts four bars, so two passes fill the first section. The guitar doubles the bass
    // an octave higher, 12 semitones up.
    for (const int bar : {0, 4}) {
        score.play({guitar, 0.24f, -0.35f}, bar, kRiff, 12);
        score.play({growlBass, 0.42f}, bar, kRiff);
    }
    // Enters at bar 4, which leaves the first pass of the riff to the guitar, bass and drums.
    score.play({brass, 0.3f, 0.25f}, 4,
               "B4 - - - - - G4 A4 | B4 - E5 - D5 - . . | B4 - - - G4 - E4 - | G4 - E4 - F#4 - A4 -");

    // Eight offsets from E for the second section alone, which starts at bar 8: C, D, E, E, C, D,
    // B, B. The closing B major, with its D sharp in the strings, leads back to E minor.
    constexpr int kRoots[] = {-4, -2, 0, 0, -4, -2, -5, -5};
    score.follow({guitar, 0.22f, -0.35f}, kSecondSection, "E3 - - E3 - - E3 E3", kRoots);
    score.follow({growlBass, 0.42f}, kSecondSection, "E2 E2 E2 E2 E2 E2 E3 E2", kRoots);
    score.play({strings, 0.08f, 0.5f}, kSecondSection,
               "G4+C5+E5 | F#4+A4+D5 | G4+B4+E5 | G4+B4+E5 | G4+C5+E5 | F#4+A4+D5 | F#4+B4+D#5 | F#4+B4+D#5");
    score.play({brass, 0.34f, 0.15f}, kSecondSection,
               "E5 - - D5 C5 - G4 - | A4 - - B4 D5 - A4 - | B4 - - - - - G4 A4 | B4 - G4 - E4 - . . |"
               "E5 - - D5 C5 - E5 - | F#5 - - E5 D5 - A4 - | B4 - - - D#5 - - - | F#5 - - - - - . .");
    score.beat(kick(), 0.6f, 0, kBars, "x.x...x.x.....o.");
    score.beat(snare(), 0.36f, 0, kBars, "....x.......x...");
    score.beat(hat(), 0.11f, 0, kBars, "xoxoxoxo", 0.3f);
    markSections(score);
}

/// A bright sprint in G major.
void runnerTheme(Score& score) {
    // Offsets from G. The last two bars stand on D, at 7, so that the tune falls back to G when it
    // starts over.
    constexpr int kRoots[kBars] = {0, 0, -3, -3, 5, 5, 7, 7, 5, 7, 4, -3, 5, 2, 7, 7};
    score.follow({growlBass, 0.4f}, 0, "G1 G2 G1 G2 G1 G2 G1 G2", kRoots);
    score.follow({pluck, 0.12f, -0.5f}, 0, "G3 D4 G4 D4 G3 D4 G4 D5 G3 D4 G4 D4 G3 D4 G4 D5", kRoots);
    score.play({squareLead, 0.17f, 0.1f}, 0,
               "B4 - D5 G5 . D5 B4 D5 | A4 B4 - G4 - . G4 A4 | B4 - E5 G5 . E5 B4 E5 | F#5 G5 - E5 - . D5 D5 |"
               "E5 - C5 G4 . C5 E5 G5 | A5 G5 - E5 - . C5 E5 | D5 - F#5 A5 . F#5 D5 E5 | F#5 - E5 - D5 - C5 -");
    constexpr std::string_view kChorus =
        "G5 - - E5 - - C5 - | A5 - - F#5 - - D5 - | B5 - A5 F#5 - D5 F#5 - | G5 - - E5 - - . . |"
        "E5 G5 - E5 G5 - A5 G5 | E5 - - C5 - - A4 - | D5 . D5 E5 F#5 . F#5 G5 | A5 - - - F#5 - D5 -";
    // The lead and the marimba share the chorus, with the marimba an octave below.
    score.play({squareLead, 0.14f, 0.1f}, kSecondSection, kChorus);
    score.play({marimba, 0.22f, -0.2f}, kSecondSection, kChorus, -12);
    score.play({strings, 0.07f, 0.5f}, kSecondSection,
               "G3+C4+E4 | A3+D4+F#4 | B3+D4+F#4 | B3+E4+G4 | C4+E4+G4 | A3+C4+E4 | A3+D4+F#4 | A3+D4+F#4");
    score.beat(kick(), 0.55f, 0, kBars, "xxxx");
    score.beat(clap(), 0.3f, 0, kBars, ".x.x");
    score.beat(hat(), 0.12f, 0, kBars, "o.xoo.x.o.xoo.x.", 0.3f);
    markSections(score);
}

/// An island expedition in A minor, on wood and drums.
void mapTheme(Score& score) {
    constexpr int kRoots[kBars] = {0, 0, -2, -2, -4, -4, -2, -5, 3, -2, -4, 0, 3, -2, -4, -5};
    score.follow({roundBass, 0.42f}, 0, "A2 - - E2 - - A2 .", kRoots);
    // The pattern changes at bar 7, where the root drops by 5 to E. There the B4 near the end
    // would become F sharp, which lies outside A minor, while the E5 of the second pattern becomes
    // B4, the fifth of the chord. The split of the roots and the starting bar of the next call
    // must both stay at 7.
    score.follow({marimba, 0.17f, -0.45f}, 0, "A3 . E4 A4 . E4 A4 . A3 . E4 A4 . E4 B4 A4", std::span(kRoots).first(7));
    score.follow({marimba, 0.17f, -0.45f}, 7, "A3 . E4 A4 . E4 A4 . A3 . E4 A4 . E4 E5 A4",
                 std::span(kRoots).subspan(7));
    score.play({strings, 0.07f, 0.45f}, 0,
               "A3+C4+E4 | A3+C4+E4 | G3+B3+D4 | G3+B3+D4 | A3+C4+F4 | A3+C4+F4 | G3+B3+D4 | G3+B3+E4 |"
               "G3+C4+E4 | G3+B3+D4 | A3+C4+F4 | A3+C4+E4 | G3+C4+E4 | G3+B3+D4 | A3+C4+F4 | G#3+B3+E4");
    score.play({flute, 0.2f, 0.1f}, 0,
               "E5 - - A5 - - G5 E5 | D5 E5 C5 - A4 - . . | D5 - - G5 - - E5 D5 | B4 D5 B4 - G4 - . . |"
               "C5 - - F5 - - G5 A5 | C6 - A5 - F5 - . . | G5 - - D5 - - E5 G5 | E5 - - - - - . .");
    score.play({brass, 0.3f, 0.1f}, kSecondSection,
               "G4 - - E4 G4 - C5 - | B4 - - G4 D4 - . . | A4 - - F4 A4 - C5 D5 | E5 - C5 - A4 - . . |"
               "G4 - - E4 G4 - C5 E5 | D5 - - B4 G4 - B4 - | C5 - A4 - F4 - A4 - | B4 - - - G#4 - . .");
    score.beat(kick(), 0.5f, 0, kBars, "x.....x.x.......");
    score.beat(tom(190), 0.2f, 0, kBars, "...o..x....o..x.", 0.4f);
    score.beat(clap(), 0.2f, kSecondSection, 8, ".x.x");
    score.beat(shaker(), 0.09f, 0, kBars, "xoooxoooxoooxooo", -0.25f);
    markSections(score);
}

/// An easy street groove in C minor, which leaves room for engines and sirens.
void openWorldTheme(Score& score) {
    constexpr int kRoots[kBars] = {0, 0, 5, 5, 0, 0, 8, 7, 8, 7, 0, 3, 8, 7, 5, 7};
    score.follow({roundBass, 0.5f}, 0, "C2 - - C2 . . G2 . C3 . . G2 - . C2 .", kRoots);
    // These chords leave out their own roots, which the bass supplies: A flat, C and E flat over
    // its F make F minor with a seventh. They therefore depend on the offsets above, and the two
    // lists must agree bar by bar.
    constexpr std::string_view kCm = "G3+Bb3+Eb4", kFm = "Ab3+C4+Eb4", kAb = "G3+C4+Eb4", kGm = "Bb3+D4+F4",
                               kEb = "G3+Bb3+D4", kG = "B3+D4+F4";
    int bar = 0;
    // One name for each of the 16 bars, in order. The last is kG, whose B natural leads back to C.
    for (const std::string_view notes :
         {kCm, kCm, kFm, kFm, kCm, kCm, kAb, kGm, kAb, kGm, kCm, kEb, kAb, kGm, kFm, kG}) {
        // A string_view cannot be joined with +, hence the copy. The rhythm strikes the chord
        // three times in eight steps: on 0, where it is held, on 3 and on 6.
        const std::string chord(notes);
        score.play({piano, 0.11f, -0.35f}, bar++, chord + " - - " + chord + " . . " + chord + " .");
    }
    score.play({pluck, 0.24f, 0.35f}, 0,
               ". . G4 Bb4 C5 . Eb5 C5 | . Bb4 G4 . . . . . | . . Ab4 C5 Eb5 . F5 Eb5 | . C5 Ab4 . . . . . |"
               ". . G4 Bb4 C5 . Eb5 G5 | . F5 Eb5 C5 . . . . | Eb5 . C5 . G4 . Ab4 C5 | D5 . Bb4 . G4 . . .");
    score.play({flute, 0.18f, 0.2f}, kSecondSection,
               "G5 - - - Eb5 - C5 Eb5 | F5 - - - D5 - Bb4 - | C5 - - Eb5 G5 - Bb5 - | G5 - - - - - . . |"
               "G5 - - - Ab5 G5 Eb5 - | F5 - - - G5 F5 D5 - | Eb5 - C5 - Ab4 - C5 - | D5 - - - B4 - . .");
    score.beat(kick(), 0.55f, 0, kBars, "x..o......x.....");
    score.beat(snare(), 0.25f, 0, kBars, "....x..o.o..x...");
    score.beat(hat(), 0.09f, 0, kBars, "x.x.x.xox.x.x.xo", 0.3f);
    markSections(score);
}

} // namespace

// Sounds.h declares these extern, and that gives them external linkage. Without that declaration a
// const at namespace scope would be private to this file.
const SoundClip kMenuMusic = tune("MenuMusic", 108, 1.6f, menuTheme);
const SoundClip kCityMusic = tune("CityMusic", 132, 1.0f, cityTheme);
const SoundClip kRunnerMusic = tune("RunnerMusic", 150, 0.9f, runnerTheme);
const SoundClip kMapMusic = tune("MapMusic", 112, 1.5f, mapTheme);
const SoundClip kOpenWorldMusic = tune("OpenWorldMusic", 96, 1.3f, openWorldTheme);

} // namespace brontar::sounds
