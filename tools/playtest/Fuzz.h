// Random taps, drags, keys, backgrounding and network changes, to shake out faults.
#pragma once

#include "playtest/Playtest.h"

namespace brontar::playtest {

/// Leaves quit buttons alone, and ends with every finger and key up, online and in the foreground.
void fuzz(Playtest& playtest, double seconds);

} // namespace brontar::playtest
