// A shape at its size and place in the world, and the exact geometric tests on it.
#pragma once

#include "platform/physics/Shape.h"

#include <optional>

class btCollisionShape;

namespace brontar::physics {

struct Impact {
    float distance = 0;
    Vec3 point = kZero, normal = kUp;
};

/// The plane of a flat side, along the form's own axes, with the inside behind it.
struct Face {
    Vec3 normal;
    float offset;
};

/// Where an upright line passes through a form.
struct Stretch {
    float low = 0, high = 0;
    /// Of the face by which the line leaves at the top.
    Vec3 highNormal = kUp;
};

class Form {
public:
    Form() = default;
    /// `pose` and `scale` are the object's. A `convex` mesh counts as its hull.
    Form(const Shape& shape, Vec3 scale, Pose pose, bool convex);

    /// False if that made no difference.
    bool moveTo(Pose objectPose);
    /// Of the shape's centre.
    const Pose& pose() const { return pose_; }
    const Extent& extent() const { return extent_; }
    /// From the object's origin to the shape's centre, along the object's axes.
    Vec3 offset() const { return shape_.centre; }
    /// Of the box around it, along its own axes.
    Vec3 halfSize() const { return half_; }

    /// Made when first asked for, since most static colliders never meet a body.
    const std::shared_ptr<btCollisionShape>& bulletShape() const;

    Vec3 closestPoint(Vec3 point) const;
    /// Sweeps a sphere, or a ray for a radius of 0, along a unit direction.
    std::optional<Impact> cast(Vec3 from, Vec3 direction, float reach, float radius) const;
    bool overlaps(const Form& other) const;
    /// True for a box or a solid convex mesh, whose faces make `upright` exact and quick.
    bool hasFaces() const;
    /// The stretch of the upright line through `x`, `z` that lies inside; only for a form that `hasFaces`.
    std::optional<Stretch> upright(float x, float z) const;

    bool isMesh() const { return shape_.kind == Shape::Kind::Mesh; }

private:
    bool isConcave() const { return isMesh() && !convex_; }
    /// A box, sphere or capsule is the points within its radius of a box, a point or a line: its core.
    Vec3 closestOfCore(Vec3 point) const;
    std::optional<Impact> castAtMesh(Vec3 from, Vec3 direction, float reach, float radius) const;
    bool trianglesOverlap(const Form& convex) const;
    const std::vector<Face>& faces() const;

    Shape shape_;
    Vec3 scale_ = kOne, half_ = kZero, meshCentre_ = kZero;
    bool convex_ = true;
    Pose pose_;
    Extent extent_;
    mutable std::shared_ptr<btCollisionShape> bulletShape_;
    mutable std::shared_ptr<const std::vector<Face>> faces_;
};

inline bool intersect(const Extent& a, const Extent& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.z <= b.high.z && b.low.z <= a.high.z &&
           a.low.y <= b.high.y && b.low.y <= a.high.y;
}

} // namespace brontar::physics
