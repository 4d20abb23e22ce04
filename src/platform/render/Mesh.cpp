/*
 * Measures a mesh on demand and keeps the result until `changed` drops it with the buffers and
 * takes a new revision.
 */
#include "platform/render/Mesh.h"

namespace brontar {

const Bounds& Mesh::bounds() const {
    if (bounds_.empty())
        for (const Vertex& vertex : vertices) bounds_.include(vertex.position);
    return bounds_;
}

void Mesh::changed() {
    revision_ = nextRevision();
    bounds_ = {};
    buffers_.reset();
}

std::uint64_t Mesh::nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace brontar
