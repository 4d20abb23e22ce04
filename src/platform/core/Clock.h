// Game time, which the time scale stretches or stops, and real time, which always runs. All in seconds.
#pragma once

#include <cstdint>

namespace brontar {

class Clock {
public:
    static constexpr float kStepSeconds = 0.02f;
    /// A longer frame counts as this long, so that a stall is not caught up.
    static constexpr float kLongestFrameSeconds = 0.1f;

    /// Scaled length of this frame, or of the physics step while one runs.
    float delta() const { return stepping_ ? kStepSeconds : delta_; }
    float realDelta() const { return realDelta_; }
    float time() const { return float(time_); }
    float realTime() const { return float(realTime_); }
    double exactTime() const { return time_; }
    double exactRealTime() const { return realTime_; }
    /// Scaled time since the current scene was loaded.
    float sceneTime() const { return float(time_ - sceneStart_); }
    std::uint64_t frame() const { return frame_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    bool stepping() const { return stepping_; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    float stepFraction() const { return float(unstepped_ / kStepSeconds); }

private:
    friend class World;
    void advance(double realSeconds);
    /// Takes one physics step out of the time that has passed; false when none is due.
    bool takeStep();

    double time_ = 0, realTime_ = 0, sceneStart_ = 0, unstepped_ = 0;
    float delta_ = 0, realDelta_ = 0, timeScale_ = 1;
    std::uint64_t frame_ = 0;
    bool stepping_ = false;
};

} // namespace brontar
