#include "platform/render/passes/View.h"

#include "platform/render/Bounds.h"

namespace brontar {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] - rows[2],
               rows[3] + rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

namespace {

/// Metres beyond the lens's clearance over which things come back into the picture.
constexpr float kLensFade = 0.5f;

} // namespace

CutAway::CutAway(const Camera& camera) : subject(camera.subject.get()), widening(camera.holeWidening) {
    const float radius = camera.subjectRadius;
    const Vec3 eye = camera.object().position(), middle = subject->position() + camera.subjectOffset;
    // What stands near the subject's ball is drawn whole, however close the camera has come.
    clearance = std::clamp(distance(eye, middle) - radius - kLensFade, 0.0f, camera.lensClearance);
    const Vec3 ahead = camera.object().forward();
    nearLens = clearance > 0 ? Vec4(ahead, -dot(ahead, eye) - clearance) / kLensFade : Vec4(0, 0, 0, 1);
    const Quat sight = facing(middle - eye);
    // The cut ends at an upright plane, so that a tower beyond the subject stays whole when seen from above.
    const glm::mat3 axes(sight * kRight, sight * kUp, normalized(flat(eye - middle)));
    fromWorld = glm::translate(Mat4(glm::transpose(axes) / radius), -middle);
    const Vec4 heightRow(0, 1 / radius, 0, -subject->position().y / radius);
    for (int column = 0; column < 4; ++column) fromWorld[column][3] = heightRow[column];
}

bool CutAway::isGround(Vec3 centre, Vec3 halfSize) const {
    const float radiiAboveFeet = fromWorld[1][3] * centre.y + fromWorld[3][3];
    return liesFlat(halfSize) && radiiAboveFeet < 1;
}

bool CutAway::opens(const Model& model, Vec3 centre, Vec3 halfSize) const {
    // Ground, roads and water stay whole, so that no hole shows beside the subject's feet.
    return model.material->cutAway && !isGround(centre, halfSize) &&
           (touches(centre, halfSize) || nearsLens(centre, halfSize)) && !model.object().isWithin(*subject);
}

bool CutAway::nearsLens(Vec3 centre, Vec3 halfSize) const {
    const Vec3 ahead(nearLens);
    return clearance > 0 && dot(ahead, centre) + nearLens.w - dot(glm::abs(ahead), halfSize) < 1;
}

bool CutAway::touches(Vec3 centre, Vec3 halfSize) const {
    // Where solidAt falls below 1: within this many radii of the line of sight, widened towards the camera, more
    // than kNearest radii on the camera's side, and above the subject's feet.
    constexpr float kHoleRadii = 1.3f, kNearest = 0.15f;
    const Bounds box = Bounds{centre - halfSize, centre + halfSize}.transformed(fromWorld);
    const float radiiAboveFeet = fromWorld[1][3] * (centre.y + halfSize.y) + fromWorld[3][3];
    return box.high.z > kNearest && radiiAboveFeet > 0 &&
           length(glm::max(glm::max(Vec2(box.low), -Vec2(box.high)), 0.0f)) < kHoleRadii * (1 + widening * box.high.z);
}

float CutAway::blockedBy(Vec3 point) const {
    const Vec3 at(fromWorld * Vec4(point, 1));
    return fractionBetween(1.6f, 0.9f, length(Vec2(at))) * fractionBetween(-0.8f, 0, at.z);
}

float CutAway::solidAt(Vec3 point) const {
    const Vec4 at = fromWorld * Vec4(point, 1);
    const float across = length(Vec2(at)) * 4 / (1 + widening * std::max(at.z, 0.0f)) - 4.2f;
    return std::max({std::min(across, dot(nearLens, Vec4(point, 1))), 1.6f - at.z * 4, 1 - at.w * 8});
}

View::View(const Camera& from, const Look& sceneLook, const Quality& wanted, FrameStats& counts)
    : camera(from), look(sceneLook), quality(wanted), stats(counts), time(from.clock().exactTime()),
      size(from.pictureSize()), eye(from.object().position()), right(from.object().right()), up(from.object().up()),
      forward(from.object().forward()), sunDirection(normalized(sceneLook.sunDirection)), reach(from.farClip) {
    if (look.fog && camera.fog) {
        constexpr float kLatestFogStart = 0.8f;
        reach = std::min(reach, std::max(look.fogEnd, camera.nearClip * 2));
        const float start = std::min(look.fogStart, reach * kLatestFogStart);
        fogRamp = Vec2(1, -start) / (reach - start);
    }
    Mat4 projection = camera.projectionMatrix();
    pixelsPerUnit = projection[1][1] * size.y / 2;
    // GL counts rows from the bottom, and textures here from the top.
    if (camera.target) projection[1][1] *= -1;
    toClip = projection * camera.viewMatrix();
    frustum = Frustum(toClip);
    if (camera.subject && camera.subjectRadius > 0) cutAway.emplace(camera);
}

} // namespace brontar
