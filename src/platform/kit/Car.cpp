#include "platform/kit/Car.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/ChaseCamera.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/DrivePad.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Wheels.h"

namespace brontar::kit {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kKmhPerMetreASecond = 3.6f;
/// Full locks a second, so that a button steers as smoothly as a wheel; it comes back faster than it turns in.
constexpr float kSteerInRate = 4, kSteerOutRate = 7;
constexpr float kGrip = 2.4f, kHandbrakeRearGrip = 0.9f;
constexpr float kHandbrakeSlowing = 9, kHandbrakeExtraTurn = 1.6f;
/// The share of the gap to the intended rate of turn that is closed in a second. It is what prevents a spin.
constexpr float kTurnAssist = 9;
/// The share of a tracked vehicle's sideways speed that it loses in a second.
constexpr float kTrackHold = 12;
/// Below this speed (m/s) the car counts as standing.
constexpr float kStandingSpeed = 0.5f;
/// The share of a slope's pull that the engine makes up for.
constexpr float kClimbHelp = 0.7f;
constexpr float kLevellingRate = 2.5f, kLevellingResponse = 5;
constexpr float kStrandedSpeed = 1.5f, kStrandedSeconds = 1.5f, kRecoveryHop = 0.8f;
constexpr float kCrashSpeed = 5, kRamSpeed = 3;
/// The shares of the tumble, the spin and the speed of impact that a crash leaves it with.
constexpr float kCrashTumble = 0.1f, kCrashSpin = 0.4f, kCrashRebound = 0.15f;
/// The cosine of the steepest surface that it lands on rather than crashes into.
constexpr float kSteepestSlope = 0.5f;
constexpr float kIdlePitch = 0.7f, kRacingPitch = 2, kGears = 3;
/// Sideways speeds (m/s) at which the tyres begin to squeal and are loudest.
constexpr float kSkidStart = 3, kSkidFull = 8;

/// A box clear of the ground, cut away under the nose and tail so that it slides onto ramps and kerbs.
Shape chassisShape(Vec3 size, float wheelRadius, float axleReach) {
    const float x = size.x / 2, z = size.z / 2, floor = wheelRadius * 0.8f;
    const float bumper = std::min(floor + (z - axleReach) * 0.4f, size.y * 0.6f);
    CollisionMesh hull;
    for (const float side : {-x, x})
        for (const float end : {-1.0f, 1.0f})
            hull.vertices.insert(hull.vertices.end(),
                                 {{side, floor, end * axleReach}, {side, bumper, end * z}, {side, size.y, end * z}});
    return Shape::mesh(std::move(hull));
}

} // namespace

Car& addCar(Object& root, const CarBuild& build) {
    auto hubs = build.hubs;
    if (hubs[0] == kZero) {
        const float x = build.size.x * 0.43f, y = build.wheelRadius, z = build.size.z * 0.32f;
        hubs = {{{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}}};
    }
    root.add<Collider>(chassisShape(build.size, build.wheelRadius, std::min(hubs[0].z, -hubs[2].z))).setFriction(0.03f);
    Body& body = root.add<Body>(build.mass);
    body.centreOfMass = Vec3(0, build.wheelRadius * 1.2f, (hubs[0].z + hubs[2].z) / 2);
    body.angularDrag = 0.5f;
    Wheels& wheels = root.add<Wheels>();
    for (const Vec3& hub : hubs) wheels.list.push_back({.hub = hub, .radius = build.wheelRadius});
    Car& car = root.add<Car>();
    car.wheelModels.assign(build.wheelModels.begin(), build.wheelModels.end());
    car.cameraDistance = 3 + build.size.z;
    car.cameraHeight = 1.6f + build.size.y;
    return car;
}

Car& addTrackedCar(Object& root, Vec3 size) {
    Car& car = addCar(root, {.size = size, .wheelRadius = 0.5f, .mass = 20000});
    car.tracked = true;
    car.topSpeed = 14;
    car.reverseSpeed = 7;
    car.acceleration = 8;
    car.coasting = 7;
    car.cameraHeight += 1;
    return car;
}

Body& Car::body() const { return *body_; }
float Car::forwardSpeed() const { return dot(body().velocity(), object().forward()); }
float Car::speedKmh() const { return length(body().velocity()) * kKmhPerMetreASecond; }
bool Car::grounded() const { return wheels_->groundedCount() > 0; }
float Car::wheelbase() const { return wheels_->list.front().hub.z - wheels_->list.back().hub.z; }

void Car::placeAt(Pose pose) {
    object().setPose(pose).skipBlending();
    body().halt();
    strandedSeconds_ = 0;
}

void Car::onEnable() {
    body_ = object().get<Body>();
    wheels_ = object().get<Wheels>();
    steer_ = strandedSeconds_ = 0;
    settingOff_ = true;
    if (playerDriven) driven = this;
}

void Car::onDisable() {
    if (driven == this) driven = nullptr;
}

void Car::applyCameraSettings() {
    if (!cameraSettingsApplied.empty()) return cameraSettingsApplied.raise(cameraDistance, cameraHeight);
    if (const auto camera = world().first<ChaseCamera>()) {
        camera->distance = cameraDistance;
        camera->height = cameraHeight;
    }
}

void Car::onStep() {
    if (playerDriven) {
        if (std::exchange(settingOff_, false)) applyCameraSettings();
        input = DrivePad::current ? DrivePad::current->read() : DriveInput{};
    }
    speedMeasured.raise(speedKmh());
    if (!body().kinematic) {
        body().wake();
        steer();
        if (grounded()) drive();
        else levelInFlight();
        recover();
    }
    velocityBeforeStep_ = body().velocity();
    showWheels();
    sound();
}

void Car::steer() {
    const float wanted = std::clamp(input.steer, -1.0f, 1.0f), speed = forwardSpeed();
    const bool returning = (wanted - steer_) * steer_ < 0;
    steer_ = moveTowards(steer_, wanted, (returning ? kSteerOutRate : kSteerInRate) * kStep);
    // The lock narrows with speed, so that full lock is always a turn that the tyres can hold.
    const float lock = std::min(maxSteerDegrees * kDegToRad, std::atan2(wheelbase() * cornering, speed * speed));
    for (Wheel& wheel : wheels_->list) {
        const bool front = wheel.hub.z > body().centreOfMass.value_or(kZero).z;
        wheel.steerDegrees = front && !tracked ? steer_ * lock * kRadToDeg : 0;
        wheel.grip = tracked ? 0 : input.handbrake && !front ? kHandbrakeRearGrip : kGrip;
    }
    if (wheels_->groundedCount() < 2) return;

    float turn = speed * std::tan(steer_ * lock) / wheelbase() * (input.handbrake ? kHandbrakeExtraTurn : 1);
    // In reverse a tank swings the way a car does.
    if (tracked) turn = steer_ * pivotRate * kDegToRad * (input.throttle < 0 && speed < 0 ? -1.0f : 1.0f);
    const Vec3 up = object().up(), spin = body().angularVelocity();
    body().setAngularVelocity(spin + up * (turn - dot(spin, up)) * kTurnAssist * kStep);
}

void Car::drive() {
    const Vec3 normal = wheels_->groundNormal(), velocity = body().velocity();
    const Vec3 ahead = normalized(projectOnPlane(object().forward(), normal)), side = cross(normal, ahead);
    const float speed = dot(velocity, ahead), throttle = std::clamp(input.throttle, -1.0f, 1.0f);
    const bool opposed = throttle * speed < 0 && std::abs(speed) > kStandingSpeed;
    const bool pulling = throttle != 0 && !opposed && !input.handbrake;

    float slowing = opposed ? braking * std::abs(throttle) : coasting;
    if (input.handbrake) slowing = std::max(slowing, kHandbrakeSlowing);
    float next = moveTowards(speed, 0, slowing * kStep);
    if (pulling) {
        // A stick held half way cruises at half speed, which makes parking possible.
        const float limit = throttle > 0 ? topSpeed : reverseSpeed, goal = limit * throttle;
        const float power = acceleration * (1 - 0.7f * clamp01(std::abs(speed) / limit));
        next = moveTowards(speed, goal, (std::abs(speed) > std::abs(goal) ? coasting : power) * kStep);
    }
    const bool parked = !pulling && std::abs(speed) < kStandingSpeed;
    Vec3 change = ahead * (next - speed);
    if (tracked) change -= side * dot(velocity, side) * kTrackHold * kStep;
    body().setVelocity(velocity + change);

    const Vec3 downhill = projectOnPlane(use<Physics>().gravity() * body().gravityScale, normal);
    body().addAcceleration(-downhill * (parked ? 1 : pulling ? kClimbHelp : 0));
}

void Car::levelInFlight() {
    const Vec3 spin = body().angularVelocity();
    const Vec3 wanted = cross(object().up(), kUp) * kLevellingRate;
    body().setAngularVelocity(blend(spin, wanted, kLevellingResponse * kStep));
}

void Car::recover() {
    const bool stranded = (!grounded() || object().up().y < 0.5f) && length(body().velocity()) < kStrandedSpeed;
    strandedSeconds_ = stranded ? strandedSeconds_ + kStep : 0;
    if (strandedSeconds_ < kStrandedSeconds) return;
    const Vec3 heading = facing(flat(object().forward())) * kForward;
    const bool beached = object().up().y > 0.5f;
    Vec3 position = object().position();
    position.y = object().get<Collider>()->bounds().low.y + kRecoveryHop;
    placeAt({position, facing(heading)});
    // Dropped straight back, it would land on the same thing.
    if (beached) body().setVelocity(heading * (input.throttle < 0 ? -4.0f : 4.0f));
}

void Car::showWheels() {
    const auto& wheels = wheels_->list;
    rollDegrees_ = wrap(rollDegrees_ + forwardSpeed() * kStep / wheels[0].radius * kRadToDeg, 360);
    wheelRests_.resize(wheelModels.size(), Vec3(INFINITY));
    for (std::size_t i = 0; i < std::min(wheels.size(), wheelModels.size()); ++i) {
        if (!wheelModels[i]) continue;
        if (std::isinf(wheelRests_[i].x)) wheelRests_[i] = wheelModels[i]->localPosition();
        wheelModels[i]->setLocalPose(
            {wheelRests_[i] + kUp * wheels[i].lift, fromEuler(rollDegrees_, wheels[i].steerDegrees, 0)});
    }
}

void Car::sound() {
    if (engineSound) {
        // The note climbs through each gear and drops into the next.
        const float pace = std::min(std::abs(forwardSpeed()) / topSpeed, 0.99f);
        const float revs = 0.45f * pace + 0.4f * wrap(pace * kGears, 1) + 0.15f * std::abs(input.throttle);
        engineSound->pitch = blend(engineSound->pitch, blend(kIdlePitch, kRacingPitch, revs), 8 * kStep);
    }
    if (skidSound) {
        const float slide = grounded() ? std::abs(dot(body().velocity(), object().right())) : 0;
        skidSound->volume = fractionBetween(kSkidStart, kSkidFull, slide);
    }
}

void Car::onContactEnter(const Contact& contact) {
    touched.raise(contact);
    ram(contact);
    const float impact = std::abs(dot(contact.relativeVelocity, contact.normal));
    // A bullet is fast, but it is no crash.
    if (impact < kCrashSpeed || contact.other.get<Projectile>()) return;
    if (contact.normal.y < kSteepestSlope) absorbCrash(contact);
    if (crashSound) use<Audio>().playAt(crashSound, contact.point, clamp01(impact / topSpeed + 0.3f));
    crashed.raise(impact);
}

void Car::absorbCrash(const Contact& contact) {
    // Left to the physics, a car would climb the wall or somersault.
    const Vec3 spin = body().angularVelocity();
    body().setAngularVelocity(Vec3(spin.x * kCrashTumble, spin.y * kCrashSpin, spin.z * kCrashTumble));
    Vec3 velocity = body().velocity();
    velocity.y = std::min(velocity.y, velocityBeforeStep_.y);
    if (!contact.otherCollider.body() && contact.otherCollider.live()) {
        const float into = std::min(dot(velocityBeforeStep_, contact.normal), 0.0f);
        velocity = projectOnPlane(velocity, contact.normal) - contact.normal * into * kCrashRebound;
    }
    body().setVelocity(velocity);
}

void Car::onTriggerEnter(const Contact& contact) {
    if (!contact.ownCollider.isTrigger() && contact.other.get<DamageReceiver>()) ram(contact);
}

void Car::ram(const Contact& contact) {
    const float speed = length(velocityBeforeStep_);
    if (speed > kRamSpeed && ramDamage > 0)
        strike(contact.other, {speed * ramDamage, contact.other.position(), velocityBeforeStep_ / speed, object()});
}

} // namespace brontar::kit
