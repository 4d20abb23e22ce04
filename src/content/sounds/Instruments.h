// The band that plays the music and the jingles, and the notation it reads.
#pragma once

#include "platform/audio/Synth.h"

#include <string_view>

namespace brontar::sounds {

/// One note, held for `seconds`; it may ring on beyond them.
using Instrument = Wave (*)(float hertz, float seconds);

Wave bell(float hertz, float seconds);
Wave marimba(float hertz, float seconds);
Wave piano(float hertz, float seconds);
Wave pluck(float hertz, float seconds);
Wave brass(float hertz, float seconds);
Wave flute(float hertz, float seconds);
Wave squareLead(float hertz, float seconds);
Wave strings(float hertz, float seconds);
Wave guitar(float hertz, float seconds);
Wave roundBass(float hertz, float seconds);
Wave growlBass(float hertz, float seconds);

Wave kick();
Wave snare();
Wave clap();
Wave hat();
Wave shaker();
Wave cymbal();
Wave tom(float hertz);

/// An instrument at its place in the mix.
struct Player {
    Instrument instrument;
    float gain = 1;
    float pan = 0;
};

/// Writes bars of four beats into a wave.
class Score {
public:
    static constexpr float secondsOf(int bars, float beatsPerMinute) { return float(bars) * 4 * 60 / beatsPerMinute; }

    Score(Wave& wave, float beatsPerMinute) : wave_(wave), barSeconds_(secondsOf(1, beatsPerMinute)) {}

    /// Bars end at "|", and the words of a bar share it evenly: a note ("F#4", "Bb2"), a chord ("C4+E4+G4"), "-" to
    /// hold the last one, or "." for a rest. Throws on anything else.
    void play(Player player, int firstBar, std::string_view notes, int semitonesUp = 0);
    /// One bar of `figure` for each of `roots`, moved by that many semitones.
    void follow(Player player, int firstBar, std::string_view figure, std::span<const int> roots);
    /// The same bar again and again, a letter to a step: "x" is a stroke, "o" a soft one, "." none.
    void beat(const Wave& drum, float gain, int firstBar, int bars, std::string_view strokes, float pan = 0);

private:
    struct Note {
        Instrument instrument;
        int semitone;
        float seconds;
        Wave wave;
    };
    /// Tunes repeat their notes, so each is synthesised once.
    const Wave& note(Instrument instrument, int semitone, float seconds);

    Wave& wave_;
    float barSeconds_;
    std::vector<Note> made_;
};

} // namespace brontar::sounds
