/*
 * Stores the channels one after another in a single buffer and shapes them in place; the shaping
 * methods return the wave, so calls can be chained. Effects that remember earlier samples run
 * through filter(), with fresh state for each channel. mixSeamlessly() crossfades a copy and
 * leaves it to mix() to bring the surplus round to the start of the loop.
 */
#include "platform/audio/Wave.h"

#include "platform/core/Maths.h"

#include <array>

namespace brontar {
namespace {

int framesIn(float seconds) { return int(std::lround(double(seconds) * kSampleRate)); }

// A ring buffer: next_ marks the oldest sample, which is also the next to be overwritten. Read
// oldest() before push(), or the sample that is due is lost.
class DelayLine {
public:
    explicit DelayLine(int frames) : buffer_(std::size_t(frames)) {}

    float oldest() const { return buffer_[next_]; }
    float seconds() const { return float(buffer_.size()) / kSampleRate; }
    void push(float sample) {
        buffer_[next_] = sample;
        if (++next_ == buffer_.size()) next_ = 0;
    }

private:
    std::vector<float> buffer_;
    std::size_t next_ = 0;
};

/// Four delay lines that feed one another, behind a diffuser. `skew` makes the two ears' rooms differ.
class Room {
public:
    Room(float decaySeconds, int skew)
        : lines_{DelayLine(1361 + skew), DelayLine(1787 - skew), DelayLine(2339 + skew), DelayLine(3001 - skew)},
          diffuser_(431 + skew) {
        // Each line loses just enough per pass to be down to a thousandth after decaySeconds. A
        // line half as long as the decay keeps 0.001^0.5, about 0.032, and two passes make 0.001.
        for (std::size_t i = 0; i < lines_.size(); ++i)
            feedback_[i] = std::pow(1e-3f, lines_[i].seconds() / decaySeconds);
    }

    float echo(float dry) {
        constexpr float kDiffusion = 0.6f, kBrightness = 0.45f;
        // Keeps a dying echo out of the very small numbers, which are slow to compute with.
        constexpr float kFloor = 1e-12f;
        const float fed = dry + kDiffusion * diffuser_.oldest() + kFloor;
        const float diffused = diffuser_.oldest() - kDiffusion * fed;
        diffuser_.push(fed);

        float sum = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // Moves only part of the way to the new value, which smooths the echo, so high notes
            // die away sooner than low ones.
            damped_[i] += (lines_[i].oldest() * feedback_[i] - damped_[i]) * kBrightness;
            sum += damped_[i];
        }
        // Runs after the loop above because every line needs the full sum. This exchange between
        // the lines neither adds nor removes energy, so the decay rests on the feedback and
        // damping alone.
        for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].push(diffused + damped_[(i + 1) % 4] - sum / 2);
        return (damped_[0] - damped_[1] + damped_[2] - damped_[3]) / 2;
    }

private:
    std::array<DelayLine, 4> lines_;
    DelayLine diffuser_;
    std::array<float, 4> feedback_{}, damped_{};
};

} // namespace

// At least one frame, however short the length, so loudness() never divides by zero.
Wave::Wave(float seconds, int channels, bool looping)
    : frames_(std::max(framesIn(seconds), 1)), channels_(channels), looping_(looping),
      samples_(std::size_t(frames_ * channels)) {}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

float Wave::loudness() const {
    double squares = 0;
    for (const float sample : samples_) squares += sample * sample;
    return float(std::sqrt(squares / double(samples_.size())));
}

Wave& Wave::mix(const Wave& mono, float atSeconds, float gain, float pan) {
    for (int side = 0; side < channels_; ++side) {
        // The squares of both sides add up to the same at any pan: the centre gives 1 and 1, hard
        // right gives 0 and about 1.41.
        const float level = channels_ == 1 ? gain : gain * std::sqrt(1 + (side == 0 ? -pan : pan));
        const std::span<float> target = channel(side);
        int frame = framesIn(atSeconds);
        for (const float sample : mono.channel()) {
            if (frame >= frames_) {
                if (!looping_) break;
                // In a loop of 100 frames, a sound that starts at 95 goes on at frame 0 after five
                // samples, and goes round again if it is long enough.
                frame %= frames_;
            }
            target[std::size_t(frame++)] += sample * level;
        }
    }
    return *this;
}

Wave& Wave::mixSeamlessly(const Wave& mono, float gain) {
    Wave faded = mono;
    // With a loop of 10 seconds and a sound of 12, the first 2 seconds fade in and the last 2 fade
    // out, and mix() lays these over each other. Sine and cosine keep the summed power level, as
    // their squares add up to 1.
    const int overlap = mono.frames_ - frames_;
    for (int frame = 0; frame < overlap; ++frame) {
        const float angle = kPi / 2 * float(frame) / float(overlap);
        faded.samples_[std::size_t(frame)] *= std::sin(angle);
        faded.samples_[std::size_t(frames_ + frame)] *= std::cos(angle);
    }
    return mix(faded, 0, gain);
}

Wave& Wave::amplify(float gain) {
    for (float& sample : samples_) sample *= gain;
    return *this;
}

Wave& Wave::saturate(float drive) {
    const float level = peak();
    if (level == 0) return *this;
    for (float& sample : samples_) {
        // Measured against the peak, so a drive acts alike on quiet and loud waves. At 1.5 the
        // peak itself drops to 1.5 / sqrt(3.25), about 0.83 of what it was.
        const float driven = sample / level * drive;
        sample = level * driven / std::sqrt(1 + driven * driven);
    }
    return *this;
}

template <class Process>
void Wave::filter(int channelIndex, float memorySeconds, Process process) {
    const std::span<float> samples = channel(channelIndex);
    // The results of this first pass are dropped; only the state inside process counts. It ends on
    // the last frame, right before frame 0, and goes round more than once if the memory is longer
    // than the loop.
    if (looping_)
        for (int back = framesIn(memorySeconds); back > 0; --back)
            process(samples[std::size_t((frames_ - back % frames_) % frames_)]);
    for (float& sample : samples) sample = process(sample);
}

Wave& Wave::reverberate(float amount, float decaySeconds) {
    constexpr int kSkewFrames = 58;
    for (int side = 0; side < channels_; ++side) {
        Room room(decaySeconds, side * kSkewFrames);
        filter(side, decaySeconds, [&](float dry) { return dry + amount * room.echo(dry); });
    }
    return *this;
}

Wave& Wave::fadeOut(float fadeSeconds) {
    const int count = std::min(framesIn(fadeSeconds), frames_);
    // With a count of 4, the last samples are scaled by 0.75, 0.5, 0.25 and 0, so the wave ends in
    // silence.
    for (int side = 0; side < channels_; ++side)
        for (int back = 0; back < count; ++back)
            channel(side)[std::size_t(frames_ - 1 - back)] *= float(back) / float(count);
    return *this;
}

Wave& Wave::removeSubsonics() {
    constexpr float kLowestHertz = 24, kMemorySeconds = 0.2f;
    for (int side = 0; side < channels_; ++side) {
        double drift = 0;
        filter(side, kMemorySeconds, [&](float sample) {
            // Follows the slow part of the signal, which is then subtracted.
            drift += (sample - drift) * (2 * kPi * kLowestHertz / kSampleRate);
            return sample - float(drift);
        });
    }
    return *this;
}

} // namespace brontar
