/*
 * Renders a tone into a mono wave, in blocks of sixteen samples. At the start of a block the
 * oscillator and filters are retuned and the envelope's slope is worked out. Within it, a sample
 * passes from the oscillator through whichever filters the tone has and is then scaled by the
 * level. Oscillator and filters carry state from one sample to the next, so the samples must be
 * made in order.
 */
#include "platform/audio/Synth.h"

#include "platform/core/Random.h"

namespace brontar {
namespace {

constexpr float kTurn = 2 * kPi;
/// Glides and wobbles are worked out once in this many samples.
constexpr int kControlFrames = 16;

// Moves by ratio rather than by difference, so that equal times cover equal musical intervals:
// {200, 800} at 0.5 gives 200 * 4^0.5 = 400. Needs at least one value, and values above zero when
// there are more.
float glideAt(const Glide& glide, float progress) {
    if (glide.size() == 1) return glide[0];
    const float place = progress * float(glide.size() - 1);
    // Stops one short of the last point, since the next line reads from + 1. With three points,
    // progress 1 gives place 2, from 1 and a power of 1, which is exactly the last value.
    const std::size_t from = std::min(std::size_t(place), glide.size() - 2);
    return glide[from] * std::pow(glide[from + 1] / glide[from], place - float(from));
}

float wobbleAt(Wobble wobble, float seconds) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTurn * wobble.hertz * seconds);
}

float dieAway(float decay, float seconds) { return decay > 0 ? std::exp(-seconds / decay) : 1; }

float levelAt(const Tone& tone, float seconds) {
    return clamp01(seconds / tone.attack) * clamp01((tone.seconds - seconds) / tone.release) *
           dieAway(tone.decay, seconds) * (1 + wobbleAt(tone.tremolo, seconds));
}

/// Rounds off a jump in a waveform, whose overtones would otherwise fold back as a whistle.
float edge(float phase, float step) {
    // At phase 0 this is -1, which lifts the saw's -1 to 0, the middle of its jump. Further than
    // one step from the jump nothing changes.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float fraction(float turns) { return turns - std::floor(turns); }

class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : tone_(tone), random_(tone.seed) {}

    void tune(float seconds) {
        constexpr float kRaspRate = 0.15f;
        // Covers 15% of the way to a new random value in each block, so the pitch wanders instead
        // of jumping.
        if (tone_.roughness > 0) rasp_ += (random_.range(-1, 1) - rasp_) * kRaspRate;
        const float bend = 1 + wobbleAt(tone_.vibrato, seconds) + rasp_ * tone_.roughness;
        step_ = glideAt(tone_.hertz, seconds / tone_.seconds) * bend / kSampleRate;
        // Divided by a full turn because the strength is in radians while phases count in turns.
        overtoneTurns_ = tone_.overtones.strength * dieAway(tone_.overtones.decay, seconds) / kTurn;
    }

    float next() {
        if (tone_.timbre == Timbre::Noise) return random_.range(-1, 1);
        turns_ += step_;
        float phase = float(turns_ - std::floor(turns_));
        if (overtoneTurns_ > 0) {
            overtonePhase_ = fraction(overtonePhase_ + step_ * tone_.overtones.ratio);
            phase = fraction(phase + overtoneTurns_ * std::sin(kTurn * overtonePhase_));
        }
        switch (tone_.timbre) {
        // The quarter turn makes it start at 0 and peak at phase 0.25, as the sine does.
        case Timbre::Triangle: return 1 - 4 * std::abs(fraction(phase + 0.25f) - 0.5f);
        case Timbre::Saw: return 2 * phase - 1 - edge(phase, step_);
        // The second edge, half a turn on, smooths the fall at phase 0.5 as the first does the
        // rise at 0.
        case Timbre::Square: return (phase < 0.5f ? 1 : -1) + edge(phase, step_) - edge(fraction(phase + 0.5f), step_);
        default: return std::sin(kTurn * phase);
        }
    }

private:
    const Tone& tone_;
    Random random_;
    double turns_ = 0;
    float step_ = 0, rasp_ = 0, overtonePhase_ = 0, overtoneTurns_ = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // Keeps a reference to the glide, which must outlive the filter.
    Filter(const Glide& corner, float resonance) : corner_(corner), damping_(1 / resonance) {}

    explicit operator bool() const { return !corner_.empty(); }
    void tune(float progress) {
        constexpr float kHighestHertz = 18000;
        if (corner_.empty()) return;
        // The limit keeps the corner below half the sample rate, 22050, where the tangent grows
        // without bound.
        gain_ = std::tan(kPi * std::min(glideAt(corner_, progress), kHighestHertz) / kSampleRate);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }
    Bands split(float sample) {
        const float high = (sample - (gain_ + damping_) * first_ - second_) * scale_;
        const float band = gain_ * high + first_;
        const float low = gain_ * band + second_;
        first_ = band + gain_ * high;
        second_ = low + gain_ * band;
        return {low, band, high};
    }

private:
    const Glide& corner_;
    float damping_, gain_ = 0, scale_ = 0, first_ = 0, second_ = 0;
};

} // namespace

Wave synthesise(const Tone& tone) {
    Wave wave(tone.seconds);
    const std::span<float> samples = wave.channel();
    Oscillator oscillator(tone);
    Filter lowpass(tone.lowpass, tone.resonance), bandpass(tone.bandpass, tone.resonance),
        highpass(tone.highpass, Tone{}.resonance);
    float level = 0;
    for (int first = 0; first < wave.frames(); first += kControlFrames) {
        const float seconds = float(first) / kSampleRate;
        oscillator.tune(seconds);
        for (Filter* filter : {&lowpass, &bandpass, &highpass}) filter->tune(seconds / tone.seconds);
        // Aims for the envelope's value at the end of the block, starting from the level reached
        // so far, so the volume has no steps that would be heard as clicks.
        const float slope = (levelAt(tone, float(first + kControlFrames) / kSampleRate) - level) / kControlFrames;
        for (int frame = first; frame < std::min(first + kControlFrames, wave.frames()); ++frame) {
            float sample = oscillator.next();
            if (lowpass) sample = lowpass.split(sample).low;
            if (bandpass) sample = bandpass.split(sample).band;
            if (highpass) sample = highpass.split(sample).high;
            samples[std::size_t(frame)] = sample * level;
            level += slope;
        }
    }
    // A silent wave has no peak to divide by and stays as it is.
    if (const float peak = wave.peak(); peak > 0) wave.amplify(1 / peak);
    return wave;
}

} // namespace brontar
