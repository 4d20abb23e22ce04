// Easing that does not depend on the frame rate.
#pragma once

#include <cmath>

namespace brontar::kit {

/// The share of a gap to close in `seconds`, when it shrinks at `rate` times its size a second.
inline float closing(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

} // namespace brontar::kit
