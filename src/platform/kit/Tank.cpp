/*
 * Turns a turret and barrel towards a wanted direction at a limited rate, and plays the recoil.
 * The recoil hangs on the launcher's `fired` event, so it follows a shot however that was set off.
 */
#include "platform/kit/Tank.h"

#include "platform/kit/Launcher.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"

namespace brontar::kit {
namespace {

constexpr float kRecoilReturnSeconds = 0.6f;

} // namespace

void Tank::onStart() {
    barrelRest_ = barrel->localPosition();
    gun_ = barrelExit->getInChildren<Launcher>();
    if (gun_) gun_->fired.subscribe(*this, [this](Object&) { recoil(); });
}

bool Tank::fire() { return gun_ && gun_->shoot(); }

Vec3 Tank::wantedDirection() const {
    if (aimPoint) return *aimPoint - barrel->position();
    const auto camera = Camera::main(world());
    return camera ? projectOnPlane(flat(camera->object().forward()), object().up()) : object().forward();
}

void Tank::onFrame() {
    const float delta = clock().delta(), turn = turnRate * delta;
    // In the hull's own frame, so the pitch limits tilt with the hull.
    const Vec3 wanted = object().directionToLocal(wantedDirection());
    const float pitch = std::atan2(wanted.y, length(flat(wanted))) * kRadToDeg;
    yaw_ += std::clamp(angleDelta(yaw_, yawOf(wanted)), -turn, turn);
    pitch_ = moveTowards(pitch_, std::clamp(pitch, lowestPitch, highestPitch), turn);
    // Squared below, the kick eases out: at half, the barrel is back 0.125 m of 0.5.
    kick_ = moveTowards(kick_, 0, delta / kRecoilReturnSeconds);

    turret->setLocalEuler({0, yaw_, 0});
    // Raising the gun is a negative turn about x.
    const Quat raised = fromEuler(-pitch_, 0, 0);
    barrel->setLocalPose({barrelRest_ - raised * kForward * (kick_ * kick_ * recoilTravel), raised});
}

// Multiplying by the mass makes the change of speed the same for a hull of any weight.
void Tank::recoil() {
    kick_ = 1;
    if (const auto body = object().get<Body>())
        body->addImpulseAt(-barrel->forward() * recoilSpeed * body->mass, barrel->position());
}

} // namespace brontar::kit
