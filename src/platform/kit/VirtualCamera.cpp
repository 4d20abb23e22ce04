/*
 * Eases the camera's offset and the target's heading, snapping to both on the first placing, and
 * poses the rig from them.
 */
#include "platform/kit/VirtualCamera.h"

#include "platform/render/Camera.h"

namespace brontar::kit {

void VirtualCamera::onAfterFrame() {
    const Ref<Camera> camera = object().getInChildren<Camera>();
    if (!target || !camera) return;
    camera->fieldOfView = std::max(camera->fieldOfView, minFieldOfView);

    const Vec3 mounted = camera->object().localPosition();
    const Vec3 wanted = mounted + cameraOffset;
    const float heading = yawOf(target->forward());
    const bool first = !std::exchange(placed_, true);
    shown_ = first ? wanted : smoothDamp(shown_, wanted, glideVelocity_, glideSeconds, clock().realDelta());
    yaw_ = first ? heading : blendAngle(yaw_, heading, turnRate * clock().delta());

    const Quat aim = fromEuler(tilt, yaw_ + pan, 0);
    // The camera sits at aim * mounted from the rig; taking that off puts the camera itself, not
    // the rig, at the turned shown_.
    object().setPose({target->position() + aroundAxis(kUp, yaw_) * shown_ - aim * mounted, aim});
}

} // namespace brontar::kit
