/*
 * Enabled cameras list themselves with the renderer's stage, and the search for the main one
 * starts from that list. Both matrices are worked out afresh at each call from the object's pose
 * and the lens fields. worldToScreen and screenRay go through the same projection in opposite
 * directions, so they must change together.
 */
#include "platform/render/Camera.h"

#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace brontar {

Ref<Camera> Camera::main(World& world) {
    for (Camera* camera : world.use<Renderer>().stage().cameras)
        if (camera->object().hasTag(kMainCameraTag)) return camera;
    // While a scene wakes, its camera may not have been enabled yet. At any other time an enabled camera on an
    // active object is live, and so listed above.
    if (!world.waking()) return nullptr;
    const Ref<Object> tagged = world.findByTag(kMainCameraTag);
    const Ref<Camera> waking = tagged ? tagged->get<Camera>() : nullptr;
    return waking && waking->enabled() ? waking : nullptr;
}

Vec2 Camera::pictureSize() const { return target ? Vec2(target->width(), target->height()) : world().screen().size(); }

Mat4 Camera::viewMatrix() const {
    // The point is moved first and turned second. The conjugate undoes the rotation only while the
    // quaternion has unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 size = pictureSize();
    const float aspect = size.x / size.y;
    if (!orthographic)
        return glm::perspectiveLH_NO(std::clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad, aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec4 seen = viewMatrix() * Vec4(point, 1);
    const Vec4 clip = projectionMatrix() * seen;
    // Clip y points up but pixels count down. In perspective w is the distance ahead, so a point
    // level with the lens would divide by zero.
    const Vec2 across = clip.w == 0 ? Vec2(0) : Vec2(clip.x, -clip.y) / clip.w;
    return {(across * 0.5f + 0.5f) * pictureSize(), seen.z};
}

ScreenRay Camera::screenRay(Vec2 pixel) const {
    const Mat4 projection = projectionMatrix();
    const Vec2 across = pixel / pictureSize() * 2.0f - 1.0f;
    // Dividing by the projection's scale undoes it: with a 90 degree view, pixel row 0 gives 1
    // unit up for 1 ahead.
    const Vec3 aside = object().directionToWorld({across.x / projection[0][0], -across.y / projection[1][1], 0});
    if (orthographic) return {object().position() + aside, object().forward()};
    return {object().position(), normalized(object().forward() + aside)};
}

void Camera::onEnable() { use<Renderer>().stage().cameras.push_back(this); }

void Camera::onDisable() { std::erase(use<Renderer>().stage().cameras, this); }

} // namespace brontar
