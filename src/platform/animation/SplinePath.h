// A smooth path through points in the world, measured by the distance along it.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SplinePath : public Component {
public:
    /// At least two points.
    explicit SplinePath(const std::vector<Vec3>& points);

    float length() const { return distances_.back(); }
    /// Facing along the path. Beyond either end the path goes straight on.
    Pose poseAt(float distance) const;
    /// The distance of the place abreast of `point`, looked for from `guess`.
    float distanceOf(Vec3 point, float guess) const;

private:
    std::vector<Vec3> samples_, tangents_;
    std::vector<float> distances_;
};

} // namespace brontar
