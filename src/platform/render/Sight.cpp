#include "platform/render/Sight.h"

#include "platform/render/Bounds.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"
#include "platform/render/passes/View.h"

#include <span>

namespace brontar {
namespace {

/// A share of a drawn surface's pixels below this no longer hides what is behind it.
constexpr float kLeastSolid = 0.5f;
/// The sign of a face's normal, by the order of its corners, towards the eye that sees its front.
constexpr float kFrontFacing = 1;

/// Whether the segment from `from` to `to` passes through the box.
bool crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0, leave = 1;
    const Vec3 span = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < 1e-6f) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
            continue;
        }
        float near = (box.low[axis] - from[axis]) / span[axis], far = (box.high[axis] - from[axis]) / span[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Where the segment meets a triangle, as a share of its length.
std::optional<float> meets(Vec3 from, Vec3 span, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, across = cross(span, ac);
    const float det = dot(ab, across);
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const Vec3 fromA = from - a;
    const float u = dot(fromA, across) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = cross(fromA, ab);
    const float v = dot(span, up) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float share = dot(ac, up) / det;
    return share > 0 && share < 1 ? std::optional(share) : std::nullopt;
}

/// Whether a face of the model that is drawn solid lies on the segment.
bool meetsSolid(const Model& model, const CutAway* cut, Vec3 from, Vec3 to) {
    const Mesh& mesh = *model.mesh();
    const Mat4 toWorld = model.object().matrix();
    const Vec3 span = to - from;
    std::vector<Vec3> corners;
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) corners.emplace_back(toWorld * Vec4(vertex.position, 1));
    // Faces turned away from the eye are not drawn, unless the material shows both sides.
    const float frontSign = glm::determinant(glm::mat3(toWorld)) < 0 ? -kFrontFacing : kFrontFacing;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corners[mesh.indices[i]], b = corners[mesh.indices[i + 1]], c = corners[mesh.indices[i + 2]];
        if (!model.material->doubleSided && frontSign * dot(cross(b - a, c - a), from - a) < 0) continue;
        const auto share = meets(from, span, a, b, c);
        if (share && (!cut || cut->solidAt(from + span * *share) > kLeastSolid)) return true;
    }
    return false;
}

/// The models with a solid face on any of the segments from the eye to those ends, and how many they block.
struct Blocked {
    std::vector<const Model*> models;
    int segments = 0;
};

Blocked blockersOf(const Camera& camera, std::span<const Vec3> ends, bool groundCounts) {
    const CutAway cut(camera);
    const Vec3 eye = camera.object().position();
    std::vector<bool> blocked(ends.size());
    Blocked found;
    for (const Stage::Entry& entry : camera.world().use<Renderer>().stage().entries) {
        const Model& model = *entry.model;
        const Object& object = model.object();
        if (entry.skinned || !model.mesh() || model.tint.a < kLeastSolid || !(camera.layers & (1u << object.layer())) ||
            object.isWithin(*camera.subject))
            continue;
        const Bounds box = model.bounds();
        if (!groundCounts && cut.isGround(box.centre(), box.size() / 2.0f)) continue;
        const bool opens = cut.opens(model, box.centre(), box.size() / 2.0f);
        bool blocks = false;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (!crosses(box, eye, ends[i]) || !meetsSolid(model, opens ? &cut : nullptr, eye, ends[i])) continue;
            blocks = true;
            found.segments += !blocked[i];
            blocked[i] = true;
        }
        if (blocks) found.models.push_back(&model);
    }
    return found;
}

/// Metres from the lens to the near side of the subject's ball.
float reachOfSubject(const Camera& camera) {
    return distance(camera.object().position(), camera.subject->position() + camera.subjectOffset) -
           camera.subjectRadius;
}

/// The share of a grid of rays through the picture that meet a solid face within that reach of the lens.
float shareCoveredWithin(const Camera& camera, float reach) {
    constexpr int kColumns = 16, kRows = 9;
    std::vector<Vec3> ends;
    const Vec2 size = camera.pictureSize();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const ScreenRay ray = camera.screenRay(size * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows));
            ends.push_back(ray.origin + ray.direction * reach);
        }
    return float(blockersOf(camera, ends, false).segments) / float(ends.size());
}

} // namespace

std::vector<const Model*> hidersOf(const Camera& camera) {
    if (!camera.subject || camera.subjectRadius <= 0) return {};
    const Object& eye = camera.object();
    const Vec3 middle = camera.subject->position() + camera.subjectOffset;
    const Vec3 right = eye.right() * (camera.subjectRadius / 2), up = eye.up() * (camera.subjectRadius / 2);
    // What the subject wades through, inside its ball, is not in the way.
    std::array ends{middle, middle + right, middle - right, middle + up, middle - up};
    for (Vec3& end : ends) end += normalized(eye.position() - end) * camera.subjectRadius;
    return blockersOf(camera, ends, true).models;
}

float shareCoveredNearerThanSubject(const Camera& camera) {
    if (!camera.subject || camera.subjectRadius <= 0) return 0;
    return shareCoveredWithin(camera, reachOfSubject(camera));
}

float shareCoveredNearTheLens(const Camera& camera) {
    if (!camera.subject || camera.subjectRadius <= 0) return 0;
    return shareCoveredWithin(camera, std::min(kNearTheLens, reachOfSubject(camera)));
}

} // namespace brontar
