// Ribbons that face the camera: beams, paths on a map, and the trails that moving things leave.
#pragma once

#include "platform/render/Particles.h"

namespace brontar {

class Line : public Component {
public:
    std::vector<Vec3> points;
    /// Otherwise the points and the width are in the object's own space.
    bool worldSpace = true;
    float width = 1;
    /// The width at the last point, as a share of that at the first.
    float taper = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// `Band` is solid; `Beam` fades to its edges.
    Sprite sprite = Sprite::Band;
    /// 0 covers what is behind it, 1 only adds light.
    float additive = 0;

    void onEnable() override;
    void onDisable() override;
};

/// A line from its object back along the way it came.
class Trail : public Line {
public:
    float seconds = 0.4f;

    void onDisable() override;
    void onAfterFrame() override;

private:
    /// When each of the points was passed, newest first.
    std::vector<double> times_;
};

} // namespace brontar
