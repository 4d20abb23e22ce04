// A shape made of triangles. It is plain data until it is first drawn, so nothing but drawing needs GL.
//
// Winding: seen from outside, a triangle a, b, c runs clockwise, and cross(b - a, c - a) points out of the shape.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/Bounds.h"

#include <array>
#include <memory>
#include <vector>

namespace brontar {

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    /// 0, 0 is the top left of the texture.
    Vec2 uv{0, 0};
    Color color = kWhite;
    /// 0..1: how far it shows its full colour whatever the light, as eyes and lamps do.
    float glow = 0;
};

/// Which of a skinned model's bones move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

struct MeshBuffers;

class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// One for each vertex, or none at all.
    std::vector<BoneWeights> skin;

    int triangleCount() const { return int(indices.size() / 3); }
    const Bounds& bounds() const;
    /// Call after editing a mesh that has been drawn or measured.
    void changed();
    /// Differs between any two meshes and after every `changed`; a copy keeps it until it is changed.
    std::uint64_t revision() const { return revision_; }

private:
    friend struct MeshBuffers;
    static std::uint64_t nextRevision();

    std::uint64_t revision_ = nextRevision();
    mutable Bounds bounds_;
    mutable std::shared_ptr<MeshBuffers> buffers_;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace brontar
