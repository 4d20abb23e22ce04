// A stretch of samples, and the ways to shape and combine them.
#pragma once

#include <span>
#include <vector>

namespace brontar {

inline constexpr int kSampleRate = 44100;

class Wave {
public:
    /// Silent. What is mixed past the end of a looping wave comes round to its beginning.
    explicit Wave(float seconds, int channels = 1, bool looping = false);

    int frames() const { return frames_; }
    int channels() const { return channels_; }
    float seconds() const { return float(frames_) / kSampleRate; }
    std::span<float> channel(int index = 0) { return {samples_.data() + index * frames_, std::size_t(frames_)}; }
    std::span<const float> channel(int index = 0) const {
        return {samples_.data() + index * frames_, std::size_t(frames_)};
    }
    float peak() const;
    /// The root of the mean square.
    float loudness() const;

    /// Adds a mono wave. `pan` runs from -1 (left) to 1, and counts only in a stereo wave.
    Wave& mix(const Wave& mono, float atSeconds = 0, float gain = 1, float pan = 0);
    /// Adds an even mono sound that is longer than this loop, fading its surplus into its beginning.
    Wave& mixSeamlessly(const Wave& mono, float gain = 1);
    Wave& amplify(float gain);
    /// Rounds the peaks off: warm at 1.5, harsh at 6.
    Wave& saturate(float drive);
    /// Adds the echoes of a space in which a sound dies away in about `decaySeconds`.
    Wave& reverberate(float amount, float decaySeconds);
    Wave& fadeOut(float fadeSeconds);
    /// Takes out what is too low to hear, which would only use up headroom.
    Wave& removeSubsonics();

private:
    /// Runs a process with memory over a channel. For a loop it first hears the end, so that the seam stays whole.
    template <class Process>
    void filter(int channelIndex, float memorySeconds, Process process);

    int frames_;
    int channels_;
    bool looping_;
    std::vector<float> samples_;
};

} // namespace brontar
