// Measures the game while the bot plays it, drawing and finishing every frame.
#pragma once

#include "playtest/Playtest.h"

namespace brontar::playtest {

/// Plays as `autoplay` does, and adds the timings to its answer.
Json bench(Playtest& playtest, double limitSeconds);
Json autoplayReport(Playtest& playtest, double limitSeconds);

} // namespace brontar::playtest
