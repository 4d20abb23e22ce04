/*
 * Defines the instruments as functions from a pitch and a length to a wave, and the score that
 * plays them from text. A word of the notation becomes semitones from A4, then hertz, then a wave
 * that is kept for reuse and mixed into the caller's wave. Drums skip the notation: the caller
 * makes the wave once and beat places copies of it. All parts are added on top of what is already
 * there. The score holds a reference to the wave, which must outlive it.
 */
#include "content/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brontar::sounds {
namespace {

using enum Timbre;

/// A tone with a slightly mistuned twin, which makes it wide and alive.
Wave doubled(Tone tone, float mistuning) {
    // At 440 hertz a mistuning of 0.004 puts the twin at 441.76, so the two drift in and out of
    // step nearly twice a second. The final gain makes up for the sum of 1 and 0.7.
    Wave wave = synthesise(tone);
    for (float& hertz : tone.hertz) hertz *= 1 + mistuning;
    return wave.mix(synthesise(tone), 0, 0.7f).amplify(0.6f);
}

// The words are views into `text`, which must outlive them. Empty words are dropped, so doubled or
// trailing separators do no harm.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        // Without the limit the last word would remove one character more than is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

/// Counted from A4.
int semitoneOf(std::string_view name) {
    // The position of a letter is its semitone above C; the blanks stand for the black keys.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = kScale.find(name.front());
    // A three-character name whose middle is neither # nor b yields 0 here and so fails the length
    // test below.
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (letter == kScale.npos || name.size() != (accidental ? 3u : 2u) || !std::isdigit(name.back()))
        throw std::invalid_argument("not a note: " + std::string(name));
    // F#4 is 5 - 9 + 1 + 0 = -3 and Bb2 is 11 - 9 - 1 - 24 = -23. The octave number changes at C,
    // not at A.
    return int(letter) - int(kScale.find('A')) + accidental + 12 * (name.back() - '4');
}

} // namespace

Wave bell(float hertz, float seconds) {
    return synthesise({.seconds = seconds + 0.7f,
                       .hertz = {hertz},
                       .decay = 0.3f,
                       .release = 0.2f,
                       .overtones = {3.5f, 1.1f, 0.12f}});
}

// The length is ignored, as in pluck: a struck bar dies away by itself. The parameter stays so
// that the function fits Instrument.
Wave marimba(float hertz, float) {
    return synthesise(
        {.seconds = 0.6f, .hertz = {hertz}, .decay = 0.15f, .release = 0.1f, .overtones = {3, 1.6f, 0.025f}});
}

Wave piano(float hertz, float seconds) {
    return synthesise({.seconds = seconds + 0.1f,
                       .hertz = {hertz},
                       .attack = 0.004f,
                       .decay = 0.8f,
                       .release = 0.12f,
                       .tremolo = {4.5f, 0.15f},
                       .overtones = {1, 1.7f, 0.35f}});
}

Wave pluck(float hertz, float) {
    // The lowpass is a multiple of the pitch, so high and low notes are equally bright.
    return synthesise({.timbre = Saw,
                       .seconds = 0.3f,
                       .hertz = {hertz},
                       .decay = 0.1f,
                       .release = 0.06f,
                       .lowpass = {hertz * 9, hertz * 2, hertz},
                       .resonance = 1.5f});
}

Wave brass(float hertz, float seconds) {
    // The filter opens from 2.5 to 6 times the pitch and then eases back, which gives the note its
    // blare after the start.
    return doubled({.timbre = Saw,
                    .seconds = seconds + 0.05f,
                    .hertz = {hertz},
                    .attack = 0.025f,
                    .decay = 2,
                    .release = 0.09f,
                    .lowpass = {hertz * 2.5f, hertz * 6, hertz * 5, hertz * 4, hertz * 3},
                    .resonance = 1.1f,
                    .vibrato = {5.2f, 0.003f}},
                   0.004f);
}

Wave flute(float hertz, float seconds) {
    return synthesise({.seconds = seconds + 0.04f,
                       .hertz = {hertz},
                       .attack = 0.035f,
                       .decay = 2.5f,
                       .release = 0.09f,
                       .vibrato = {5, 0.005f},
                       .overtones = {1, 0.7f},
                       .roughness = 0.01f});
}

Wave squareLead(float hertz, float seconds) {
    return synthesise({.timbre = Square,
                       .seconds = seconds,
                       .hertz = {hertz},
                       .attack = 0.005f,
                       .decay = 0.6f,
                       .release = 0.04f,
                       .lowpass = {4200, 2000},
                       .vibrato = {6, 0.004f}});
}

Wave strings(float hertz, float seconds) {
    // The slow attack takes a quarter of a second, so the tone runs 0.3 beyond the written length
    // to let short notes be heard.
    return doubled({.timbre = Saw,
                    .seconds = seconds + 0.3f,
                    .hertz = {hertz},
                    .attack = 0.25f,
                    .release = 0.4f,
                    .lowpass = {1100, 1800, 1200}},
                   0.005f);
}

Wave guitar(float hertz, float seconds) {
    // Seven semitones up, 2 to the power 7/12: 220 hertz is joined by about 329.6.
    constexpr float kFifth = 1.4983f;
    Tone string{
        .timbre = Saw, .seconds = seconds, .hertz = {hertz}, .decay = 0.35f, .release = 0.03f, .lowpass = {1500, 700}};
    Wave chord = synthesise(string);
    string.hertz = {hertz * kFifth};
    // Both strings are summed before the saturation, so they distort each other and growl as one
    // chord. Distorting them separately would lose that.
    return chord.mix(synthesise(string), 0, 0.8f).saturate(6).amplify(0.6f);
}

Wave roundBass(float hertz, float seconds) {
    return synthesise({.seconds = seconds,
                       .hertz = {hertz},
                       .attack = 0.005f,
                       .decay = 0.6f,
                       .release = 0.04f,
                       .overtones = {1, 1.8f, 0.25f}});
}

Wave growlBass(float hertz, float seconds) {
    return synthesise({.timbre = Saw,
                       .seconds = seconds,
                       .hertz = {hertz},
                       .attack = 0.004f,
                       .decay = 0.5f,
                       .release = 0.03f,
                       .lowpass = {1100, 380, 260},
                       .resonance = 1.8f});
}

Wave kick() {
    // Most of the drop comes at the very start, which makes the click; the rest settles near 45
    // hertz.
    return synthesise({.seconds = 0.24f,
                       .hertz = {190, 75, 56, 50, 47, 45, 44},
                       .attack = 0.001f,
                       .decay = 0.09f,
                       .release = 0.05f})
        .saturate(1.8f);
}

Wave snare() {
    // Bright noise makes the rattle of the wires, and the falling triangle the skin of the drum.
    return synthesise({.timbre = Noise, .seconds = 0.25f, .decay = 0.055f, .lowpass = {8000}, .highpass = {900}})
        .mix(synthesise({.timbre = Triangle, .seconds = 0.15f, .hertz = {230, 170}, .decay = 0.035f}), 0, 0.7f);
}

Wave clap() {
    const Wave hands =
        synthesise({.timbre = Noise, .seconds = 0.2f, .decay = 0.03f, .bandpass = {1400}, .resonance = 1.4f});
    // One burst three times, at 0, 9 and 20 milliseconds, as if hands did not quite meet together.
    // The last ends at 0.22, hence a wave longer than the burst.
    return Wave(0.23f).mix(hands, 0, 0.5f).mix(hands, 0.009f, 0.5f).mix(hands, 0.02f, 0.8f);
}

Wave hat() {
    return synthesise({.timbre = Noise, .seconds = 0.08f, .decay = 0.016f, .lowpass = {12000}, .highpass = {7000}});
}

Wave shaker() {
    return synthesise(
        {.timbre = Noise, .seconds = 0.1f, .attack = 0.018f, .decay = 0.025f, .bandpass = {6000}, .resonance = 1.5f});
}

Wave cymbal() {
    return synthesise({.timbre = Noise,
                       .seconds = 1.6f,
                       .decay = 0.42f,
                       .release = 0.4f,
                       .lowpass = {12000, 6000},
                       .highpass = {3800}});
}

Wave tom(float hertz) {
    return synthesise({.seconds = 0.45f,
                       .hertz = {hertz * 1.6f, hertz, hertz * 0.92f, hertz * 0.88f},
                       .decay = 0.12f,
                       .release = 0.1f})
        .mix(synthesise({.timbre = Noise, .seconds = 0.06f, .decay = 0.015f, .lowpass = {1800}}), 0, 0.3f);
}

// The returned reference holds only until the next call, since adding a note may move the others.
// Gain and pan are not part of the match, as they are applied in the mix.
const Wave& Score::note(Instrument instrument, int semitone, float seconds) {
    for (const Note& made : made_)
        if (made.instrument == instrument && made.semitone == semitone && made.seconds == seconds) return made.wave;
    // Twelve semitones double the pitch: -12 gives 220 hertz and 3 about 523.
    const float hertz = 440 * std::exp2(float(semitone) / 12);
    return made_.emplace_back(Note{instrument, semitone, seconds, instrument(hertz, seconds)}).wave;
}

void Score::play(Player player, int firstBar, std::string_view notes, int semitonesUp) {
    float barStart = float(firstBar) * barSeconds_;
    // Since split drops empty pieces, "||" adds no bar, while "| |" is a bar of silence.
    for (const std::string_view bar : split(notes, '|')) {
        const std::vector<std::string_view> words = split(bar, ' ');
        // At 120 beats a minute a bar lasts 2 seconds, so "C4 - E4 ." has steps of 0.5: C4 sounds
        // for a second from 0, E4 for half a second from 1.
        const float step = barSeconds_ / float(words.size());
        for (std::size_t at = 0; at < words.size(); ++at) {
            // A "-" reached here was already counted by the note before it or has none to hold. A
            // note cannot be held over a bar line: a "-" that opens a bar is silent.
            if (words[at] == "." || words[at] == "-") continue;
            std::size_t steps = 1;
            while (at + steps < words.size() && words[at + steps] == "-") ++steps;
            // Each note of a chord is mixed at the player's full gain, so chords come out louder
            // than single notes.
            for (const std::string_view name : split(words[at], '+'))
                wave_.mix(note(player.instrument, semitoneOf(name) + semitonesUp, step * float(steps)),
                          barStart + step * float(at), player.gain, player.pan);
        }
        barStart += barSeconds_;
    }
}

void Score::follow(Player player, int firstBar, std::string_view figure, std::span<const int> roots) {
    // The bar moves on by one for each root, so `figure` must be a single bar or its later bars
    // would overlap the next root. From bar 4, the roots {0, -4} give bar 4 as written and bar 5
    // four semitones lower.
    for (const int root : roots) play(player, firstBar++, figure, root);
}

// Each character is a step, so sixteen of them cut a 2-second bar into steps of 0.125. Any
// character but "." strikes, a blank included.
void Score::beat(const Wave& drum, float gain, int firstBar, int bars, std::string_view strokes, float pan) {
    constexpr float kSoftStroke = 0.45f;
    for (int bar = firstBar; bar < firstBar + bars; ++bar)
        for (std::size_t at = 0; at < strokes.size(); ++at)
            if (strokes[at] != '.')
                wave_.mix(drum, (float(bar) + float(at) / float(strokes.size())) * barSeconds_,
                          strokes[at] == 'o' ? gain * kSoftStroke : gain, pan);
}

} // namespace brontar::sounds
