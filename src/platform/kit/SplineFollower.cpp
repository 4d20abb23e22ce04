#include "platform/kit/SplineFollower.h"

#include "platform/animation/SplinePath.h"
#include "platform/physics/Body.h"

namespace brontar::kit {
namespace {
/// How much of the way back inside the path's width it may cover in a second.
constexpr float kEdgeStiffness = 8;
} // namespace

void SplineFollower::onStep() {
    if (!path) return;
    const float seconds = clock().delta();
    distance_ = path->distanceOf(object().position(), distance_);
    const Pose onPath = path->poseAt(distance_);
    const Quat toPath = glm::conjugate(onPath.rotation);
    offset_ = (toPath * (object().position() - onPath.position)).x;
    object().setRotation(blend(object().rotation(), onPath.rotation, straightening * seconds));

    Body& body = *object().get<Body>();
    Vec3 velocity = toPath * body.velocity();
    velocity.x =
        std::clamp(velocity.x, (-halfWidth - offset_) * kEdgeStiffness, (halfWidth - offset_) * kEdgeStiffness);
    body.setVelocity(onPath.rotation * velocity);
}

} // namespace brontar::kit
