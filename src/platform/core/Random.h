// A small seeded generator that gives the same numbers on every machine.
#pragma once

#include "platform/core/Maths.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace brontar {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();
    /// From 0 up to 1.
    float unit();
    float range(float low, float high) { return low + (high - low) * unit(); }
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? between(0, count - 1) : 0; }
    bool chance(float probability) { return unit() < probability; }

    Vec2 inCircle();
    Vec3 inSphere();
    Vec3 direction();
    Quat rotation();

    template <class List>
    auto& pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("nothing to pick from");
        return list[below(int(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

} // namespace brontar
