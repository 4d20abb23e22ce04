/*
 * Keeps one process-wide list of reset functions, run in the order they were added.
 */
#include "platform/core/PerRun.h"

#include <vector>

namespace brontar {
namespace {

std::vector<std::function<void()>>& resets() {
    // Built on first use, so static initialisers in other source files can register in any order.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void atRunStart(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetPerRunValues() {
    for (const auto& reset : resets()) reset();
}

} // namespace brontar
