// Static values that start afresh with every run of the game, also when one process runs it many times.
#pragma once

#include <functional>
#include <type_traits>

namespace brontar {

void atRunStart(std::function<void()> reset);
/// Called by each new world.
void resetPerRunValues();

/// Initialises a static variable and has every run put that value back:
///     static inline int firstcount = perRun(firstcount, 0);
/// A static `Ref` needs none of this, since it empties itself.
template <class T>
T perRun(T& variable, std::type_identity_t<T> initial = {}) {
    atRunStart([&variable, initial] { variable = initial; });
    return initial;
}

} // namespace brontar
