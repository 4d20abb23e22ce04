/*
 * Moves the main camera through a chain of objects. SideGlance turns a follow point on the
 * monster, SmoothsFollow moves a rig after that point, and Director copies the pose of the rig, or
 * of another active shot, to its own object, which carries the camera as a child.
 */
#include "content/scenes/smash/FollowCamera.h"

#include "frame/SharedKeys.h"
#include "platform/render/CameraKick.h"
#include "smash/citysmash/SmoothsFollow.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::smash {
namespace {

/// From straight behind, the monster hides its own blows. This turns the follow point, and so swings the camera round
/// to one side, while the monster stands and fights.
class SideGlance : public Component {
public:
    explicit SideGlance(Player_Controller& monster) : monster_(monster) {}

    void onStep() override {
        constexpr float kDegrees = 32, kSwingDegreesPerSecond = 70, kReturnDegreesPerSecond = 40;
        // Either condition is enough: standing still swings the view even without a blow, and a
        // blow does so even on the move. The full 32 degrees take about 0.46 seconds out and 0.8
        // back.
        const bool fighting = monster_->AttackingHit || monster_->m_Speed == 0;
        yaw_ = fighting ? moveTowards(yaw_, kDegrees, kSwingDegreesPerSecond * clock().delta())
                        : moveTowards(yaw_, 0, kReturnDegreesPerSecond * clock().delta());
        // This replaces the point's whole local rotation at every step, so a turn given to it
        // elsewhere would be lost.
        object().setLocalEuler({0, -yaw_, 0});
    }

private:
    Ref<Player_Controller> monster_;
    float yaw_ = 0;
};

} // namespace

// Empty and inactive shots are passed over, and with none left the camera stays where it is. The
// very first shot is taken at once, because glide_ starts at 1. A later change starts from the
// present pose, even in the middle of a glide, so the picture does not jump.
void Director::onAfterFrame() {
    const auto current = std::ranges::find_if(shots, [](const Ref<Object>& shot) { return shot && shot->active(); });
    if (current == shots.end()) return;
    if (shot_ && shot_ != *current) {
        cutFrom_ = object().pose();
        glide_ = 0;
    }
    shot_ = *current;
    // Real time keeps the glide going at its own pace when the game is slowed. The blend aims at
    // the shot's current pose, so it also lands exactly on a shot that moves.
    glide_ = moveTowards(glide_, 1, clock().realDelta() / glideSeconds);
    const float share = smoothStep(glide_);
    object().setPose(
        {blend(cutFrom_.position, shot_->position(), share), blend(cutFrom_.rotation, shot_->rotation(), share)});
}

SmoothsFollow& trail(Object& rig, Object& monster, float height) {
    // Looking at a point above the monster's shoulders puts it low in the picture, with the way ahead in view.
    Object& followPoint = monster.create("FollowPoint", kUp * height * 0.95f);
    SmoothsFollow& follow = rig.add<SmoothsFollow>();
    // Each character's entry is the same point, so whichever index is looked up finds it.
    follow.DummyPos.assign(kMonsterCount, followPoint);
    follow.distance = height * 2.0f;
    follow.height = height * 0.95f;
    follow.rotationDamping = 2.6f;
    follow.heightDamping = 4;
    // Starts the rig at its resting place, so the view need not swing in. For a height of 10 that
    // is 20 behind and 19 above the monster's pivot.
    rig.setPosition(followPoint.position() + kUp * follow.height - monster.forward() * follow.distance);
    rig.lookAt(followPoint.position());
    return follow;
}

Camera& addMainCamera(Object& parent, Object& monster, float height, float reach) {
    Object& eye = parent.create("Main Camera");
    eye.tag = kMainCameraTag;
    eye.add<CameraKick>();
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 56;
    camera.nearClip = height / 10;
    camera.farClip = reach;
    camera.subject = monster;
    // With the radius below, the sphere spans from 0.1 heights under the pivot to 1.2 above it,
    // which takes in the whole monster.
    camera.subjectOffset = kUp * height * 0.55f;
    camera.subjectRadius = height * 0.65f;
    return camera;
}

FollowCamera addFollowCamera(Object& parent, Player_Controller& monster, float height, float reach) {
    Object& rig = parent.create("FollowRig");
    // The front entry is the follow point that trail has just made, so the side glance turns that
    // and not the monster.
    trail(rig, monster.object(), height).DummyPos.front()->add<SideGlance>(monster);
    Director& director = parent.create("Director").add<Director>();
    director.shots = {rig};
    return {addMainCamera(director.object(), monster.object(), height, reach), director};
}

} // namespace brontar::smash
