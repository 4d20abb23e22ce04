// An axis-aligned box around some points.
#pragma once

#include "platform/core/Maths.h"

#include <limits>

namespace brontar {

struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool empty() const { return low.x > high.x; }
    Vec3 centre() const { return empty() ? kZero : (low + high) * 0.5f; }
    Vec3 size() const { return empty() ? kZero : high - low; }

    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void include(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    /// The box around this one once it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const {
        if (empty()) return {};
        const Vec3 middle(matrix * Vec4(centre(), 1)), half = size() * 0.5f;
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {middle - reach, middle + reach};
    }
};

} // namespace brontar
