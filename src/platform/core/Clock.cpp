/*
 * Stores up scaled frame time and pays it out in fixed steps: at normal speed, 0.05 seconds yield
 * two steps and leave 0.01.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace brontar {

void Clock::advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, double(kLongestFrameSeconds));
    const double scaled = real * timeScale_;
    realDelta_ = float(real);
    delta_ = float(scaled);
    realTime_ += real;
    time_ += scaled;
    unstepped_ += scaled;
    ++frame_;
}

bool Clock::takeStep() {
    // The call that finds no step due also returns delta() to the frame's length.
    stepping_ = timeScale_ > 0 && unstepped_ >= kStepSeconds;
    if (stepping_) unstepped_ -= kStepSeconds;
    return stepping_;
}

} // namespace brontar
