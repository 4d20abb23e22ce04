// Static values that start afresh with every run of the game, also when one process runs it many times.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace brontar {

void atRunStart(std::function<void()> reset);
/// Called by each new world.
void resetPerRunValues();

/// Makes a static value that every run sets back to `initial`:
///     static inline int& firstcount = perRun<int>(0);
/// A static `Ref` needs none of this, since it empties itself.
template <class T>
T& perRun(std::type_identity_t<T> initial = {}) {
    auto value = std::make_shared<T>(initial);
    atRunStart([value, initial] { *value = initial; });
    return *value;
}

} // namespace brontar
