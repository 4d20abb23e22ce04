// The ads layer's verbose log, and the net that keeps its failures from reaching the game.
#pragma once

#include "ADstuff/AdIDs.h"
#include "platform/core/Log.h"

#include <exception>

namespace brontar {

inline void logVerbose(std::string_view text) {
    if (AdIDs::DebugLogs) logInfo(text);
}

/// Logs a failure of `step` behind `prefix`, and gives false.
template <class Step>
bool attempt(Step&& step, const std::string& prefix = "ex-") {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        logError(prefix + failure.what());
        return false;
    }
}

} // namespace brontar
