// The shapes a movement can have in time, and curves through keyframes.
#pragma once

#include "platform/core/Maths.h"

#include <initializer_list>
#include <vector>

namespace brontar {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce, Step };

/// From 0 at 0 to 1 at 1; `t` is held to that range.
float eased(Ease ease, float t);

/// A value over time. Before the first key and after the last it stays as it is there.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        /// How it arrives from the key before.
        Ease ease = Ease::InOutSine;
    };

    Curve() = default;
    /// In order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    T at(float time) const {
        if (keys_.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys_.end()) return last.value;
        const float share = eased(next->ease, (time - last.time) / (next->time - last.time));
        return last.value * (1 - share) + next->value * share;
    }

private:
    std::vector<Key> keys_;
};

} // namespace brontar
