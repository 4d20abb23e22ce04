// Turns draw lists into few draw calls. Most models are copied, already placed, skinned and tinted, into one pool of
// vertices, where they stay until they change; a frame then only lists the triangles it wants, nearest first. What
// keeps moving is copied for one drawing alone, beyond the lasting part, so that it does not fill the pool. Large
// meshes keep buffers of their own and are instanced.
#pragma once

#include "platform/render/passes/DrawList.h"
#include "platform/render/passes/Program.h"

namespace brontar {

struct PackedVertex {
    Vec3 position;
    /// The normal, then the glow.
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    /// Quarters, so that a tint can brighten.
    std::array<std::uint16_t, 4> color;
};

struct Batch {
    DrawState state;
    /// Indices, or instances.
    std::size_t first = 0, count = 0;
};

struct Batches {
    std::vector<Batch> casters, solid, blended;
};

class Geometry {
public:
    Geometry();
    /// The batches are good until the next call.
    Batches prepare(const DrawList& list);
    void draw(const Batch& batch, const View& view) const;

private:
    struct Instance {
        /// The first three rows of the model's matrix.
        std::array<Vec4, 3> rows;
        Vec4 tint;
    };

    bool isPooled(const DrawItem& item) const;
    void makeRoom(const DrawList& list);
    void pool(const DrawItem& item);
    std::vector<Batch> batch(const std::vector<DrawItem>& items);

    GLuint vertexArray_ = 0;
    StreamBuffer pool_, indexBuffer_, instanceBuffer_;
    /// In vertices: what lasts, and where this drawing's passing copies begin. A full pool is dropped whole and
    /// begins a new epoch.
    std::size_t used_ = 0, passingFirst_ = 0;
    /// The passing copies have an epoch of their own for each drawing, from a range that the pool's never reaches.
    std::uint64_t epoch_ = 0, passingEpoch_ = std::uint64_t(1) << 63;

    std::vector<PackedVertex> fresh_, passing_;
    std::vector<std::uint32_t> indices_;
    std::vector<Instance> instances_;
    std::vector<Mat4> bones_;
};

} // namespace brontar
