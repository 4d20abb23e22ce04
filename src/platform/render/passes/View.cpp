#include "platform/render/passes/View.h"

namespace brontar {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] - rows[2],
               rows[3] + rows[2], rows[3] + rows[1], rows[3] - rows[1]};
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
}

} // namespace brontar
