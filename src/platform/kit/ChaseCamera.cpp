#include "platform/kit/ChaseCamera.h"

#include "platform/input/Input.h"
#include "platform/kit/Car.h"
#include "platform/kit/Smoothing.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace brontar::kit {
namespace {

/// The share of each gap that is closed in a second.
constexpr float kYawFollow = 4.5f, kHeightFollow = 8, kLookReturn = 2.5f, kArmReturn = 2, kWidenFollow = 2;
constexpr float kSecondsBeforeLookReturns = 1.2f;
/// It looks at a point above the car, so that the road ahead fills the picture.
constexpr float kPivotShareOfHeight = 0.6f;
constexpr float kClearance = 0.4f;

} // namespace

void ChaseCamera::onAfterFrame() {
    const Ref<Car> car = target ? target : Car::driven;
    if (!car || !car->live()) return;
    const Object& chased = car->object();
    const float delta = clock().delta(), heading = yawOf(chased.forward());
    Vec3 pivot = chased.position() + kUp * (height * kPivotShareOfHeight);
    const bool jumped = glm::distance(pivot, object().position()) > 3 * (distance + height);
    if (std::exchange(following_, car) != car || jumped) {
        yaw_ = heading;
        pivotHeight_ = pivot.y;
        lookYaw_ = 0;
        armShare_ = 1;
    }
    lookAround(*car);
    // A tumbling car has no heading worth following.
    if (chased.up().y > 0.3f) yaw_ = blendAngle(yaw_, heading, closing(kYawFollow, delta));
    pivot.y = pivotHeight_ = blend(pivotHeight_, pivot.y, closing(kHeightFollow, delta));

    const Vec3 arm = fromEuler(0, yaw_ + lookYaw_, 0) * Vec3(0, height * (1 - kPivotShareOfHeight), -distance);
    armShare_ = std::min(blend(armShare_, 1, closing(kArmReturn, delta)), clearShare(*car, pivot, arm));
    object().setPose({pivot + arm * armShare_, facing(-arm)});
    widen(*car);
    keepInSight(*car, pivot.y - chased.position().y);
}

void ChaseCamera::lookAround(const Car& car) {
    const float delta = clock().delta();
    if (delta == 0) return;
    secondsSinceDrag_ += delta;
    for (const Touch& touch : use<Input>().touches()) {
        if (touch.onCanvas) continue;
        lookYaw_ = angleDelta(0, lookYaw_ + touch.delta.x / float(world().screen().height()) * dragDegrees);
        secondsSinceDrag_ = 0;
    }
    // A tank's gun follows the view, so there it stays put until the tank drives on.
    const bool aiming = car.tracked && car.input.throttle == 0;
    if (secondsSinceDrag_ > kSecondsBeforeLookReturns && !aiming)
        lookYaw_ = blend(lookYaw_, 0, closing(kLookReturn, delta));
}

float ChaseCamera::clearShare(const Car& car, Vec3 pivot, Vec3 arm) const {
    const QueryFilter filter{.layers = obstacles, .ignore = &car.object()};
    for (const RayHit& hit : use<Physics>().sweepSphereAll(pivot, kClearance, arm, length(arm), filter))
        if (!hit.collider->body()) return hit.distance / length(arm);
    return 1;
}

void ChaseCamera::keepInSight(const Car& car, float pivotHeight) {
    // A car is seen from a little more than its length.
    constexpr float kRadiusPerDistance = 0.3f;
    const auto camera = object().get<Camera>();
    if (!camera) return;
    camera->subject = car.object();
    camera->subjectOffset = kUp * pivotHeight;
    camera->subjectRadius = distance * kRadiusPerDistance;
    camera->holeWidening = Camera::kCloseFollowWidening;
}

void ChaseCamera::widen(const Car& car) {
    const auto camera = object().get<Camera>();
    if (!camera) return;
    const float wanted = speedWidening * clamp01(car.forwardSpeed() / car.topSpeed);
    const float now = blend(widening_, wanted, closing(kWidenFollow, clock().delta()));
    camera->fieldOfView += now - std::exchange(widening_, now);
}

} // namespace brontar::kit
