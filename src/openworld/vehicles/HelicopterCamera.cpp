/*
 * Keeps the helicopter camera at the hub's helicopter and fires its weapons. The chase runs in the
 * step and picks the target; the weapon script on the same object reads that target to find the
 * launchers.
 */
#include "openworld/vehicles/HelicopterCamera.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Launcher.h"
#include "platform/render/Camera.h"

namespace brontar {

void FollowTargetCamera::onEnable() {
    placed_ = false;
    if (const auto& hub = MainControllerOpenWorld::instance; hub && hub->heliModel) Target = hub->heliModel;
}

void FollowTargetCamera::onStep() {
    if (!Target) Target = MainControllerOpenWorld::instance->heliModel;
    if (!Target) return;
    // What stands between the camera and the whole machine opens up, but not the machine itself.
    if (const auto eye = object().getInChildren<Camera>()) eye->subject = Target->root();
    // Only the level heading is followed, so the view does not pitch or roll with the machine.
    const Pose wanted{Target->position(), facing(flat(Target->forward()))};
    // The first step after enabling jumps to the target; blending would sweep in from wherever the
    // camera was left.
    if (!std::exchange(placed_, true)) return object().setPose(wanted).skipBlending();
    object().setPose({blend(object().position(), wanted.position, PositionFolowForce * clock().delta()),
                      blend(object().rotation(), wanted.rotation, RotationFolowForce * clock().delta())});
}

void WeoponControlScript::ShootRocket() { fire(vehicleChild::kRockets); }

void WeoponControlScript::onFrame() {
    if (IsShooting) fire(vehicleChild::kGun);
}

void WeoponControlScript::fire(int child) const {
    const Ref<Object>& target = object().get<FollowTargetCamera>()->Target;
    if (!target || !target->active()) return;
    // Launchers are found by their place under the root, so the order of its children matters.
    if (const auto launcher = target->root().child(child).get<kit::Launcher>()) launcher->shoot();
}

} // namespace brontar
