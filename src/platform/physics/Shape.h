// The forms that a collider can have, in its object's own space.
#pragma once

#include "platform/core/Maths.h"

#include <memory>
#include <vector>

namespace brontar {

/// A box along the world's axes.
struct Extent {
    Vec3 low = kZero, high = kZero;

    Vec3 centre() const { return (low + high) / 2.0f; }
    Vec3 size() const { return high - low; }
    Vec3 closestPoint(Vec3 point) const { return glm::clamp(point, low, high); }
    bool contains(Vec3 point) const { return closestPoint(point) == point; }
};

struct CollisionMesh {
    std::vector<Vec3> vertices;
    /// Three to a triangle. Without any, the mesh is the convex hull of its vertices.
    std::vector<int> indices;
};

struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 centre = kZero;
    /// Of a box, from face to face.
    Vec3 size = kOne;
    float radius = 0;
    /// Of a capsule, from tip to tip along its `axis` (0 x, 1 y, 2 z).
    float height = 0;
    int axis = 1;
    /// On a body or as a trigger, a mesh counts as its convex hull.
    std::shared_ptr<const CollisionMesh> triangles;

    static Shape box(Vec3 size, Vec3 centre = kZero) { return {.centre = centre, .size = size}; }
    /// A box that stands on its object's origin.
    static Shape standingBox(Vec3 size) { return box(size, {0, size.y / 2, 0}); }
    static Shape sphere(float radius, Vec3 centre = kZero) {
        return {.kind = Kind::Sphere, .centre = centre, .radius = radius};
    }
    static Shape capsule(float radius, float height, Vec3 centre = kZero, int axis = 1) {
        return {.kind = Kind::Capsule, .centre = centre, .radius = radius, .height = height, .axis = axis};
    }
    static Shape standingCapsule(float radius, float height) { return capsule(radius, height, {0, height / 2, 0}); }
    static Shape mesh(CollisionMesh mesh) {
        return {.kind = Kind::Mesh, .triangles = std::make_shared<CollisionMesh>(std::move(mesh))};
    }
    /// A wedge that stands on its object's origin and rises towards +z.
    static Shape ramp(Vec3 size);

    bool operator==(const Shape&) const = default;
};

} // namespace brontar
