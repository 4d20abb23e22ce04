// A drivable vehicle with arcade handling, on wheels or on tracks. In metres; its origin is on the ground below it.
//     kit::Car& car = kit::addCar(root, {.size = art.size, .wheelRadius = art.wheelRadius, .hubs = art.hubs,
//                                        .wheelModels = rig.wheels});
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar {
class Body;
class SoundSource;
class Wheels;
} // namespace brontar

namespace brontar::kit {

struct DriveInput {
    /// -1 (left) to 1.
    float steer = 0;
    /// -1 to 1. Against the way it rolls it brakes, and then sets off the other way.
    float throttle = 0;
    bool handbrake = false;
};

class Car : public Component {
public:
    /// The player's car that was switched on last; empty while there is none.
    static inline Ref<Car> driven;

    /// Takes its `input` from the `DrivePad` that is on. Otherwise set it yourself.
    bool playerDriven = true;
    DriveInput input;

    /// Metres a second.
    float topSpeed = 30, reverseSpeed = 9;
    /// Metres a second squared; `cornering` is the sideways acceleration of the tightest turn at speed.
    float acceleration = 11, braking = 22, coasting = 3, cornering = 15;
    float maxSteerDegrees = 38;
    /// A tracked vehicle turns on the spot, at `pivotRate` degrees a second.
    bool tracked = false;
    float pivotRate = 65;

    /// Turned, steered and sprung, in the order of the hubs.
    std::vector<Ref<Object>> wheelModels;
    /// Loops; the car sets their pitch and volume.
    Ref<SoundSource> engineSound, skidSound;
    SoundClip crashSound;
    /// For a `DamageReceiver` that it runs into, for each m/s of its speed.
    float ramDamage = 15;

    float cameraDistance = 7.5f, cameraHeight = 3;
    /// With the distance and height, each time the car sets off. With no listener they go to the first `ChaseCamera`.
    Event<float, float> cameraSettingsApplied;
    /// In every physics step, with `speedKmh`.
    Event<float> speedMeasured;
    /// At the start of any contact, before the car's own crash handling.
    Event<const Contact&> touched;
    /// With the speed of a hard impact.
    Event<float> crashed;

    Body& body() const;
    /// Along its own axis; negative in reverse.
    float forwardSpeed() const;
    float speedKmh() const;
    bool grounded() const;
    /// Stands it still on its wheels. It does so by itself after a moment on its roof or side.
    void placeAt(Pose pose);

    void onEnable() override;
    void onDisable() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void applyCameraSettings();
    float wheelbase() const;
    void steer();
    void drive();
    void levelInFlight();
    void recover();
    void showWheels();
    void sound();
    void absorbCrash(const Contact& contact);
    void ram(const Contact& contact);

    Ref<Body> body_;
    Ref<Wheels> wheels_;
    std::vector<Vec3> wheelRests_;
    float steer_ = 0, rollDegrees_ = 0, strandedSeconds_ = 0;
    Vec3 velocityBeforeStep_ = kZero;
    bool settingOff_ = true;
};

struct CarBuild {
    /// Of the whole vehicle, from the ground up.
    Vec3 size{1.9f, 1.4f, 4.4f};
    float wheelRadius = 0.35f;
    /// Front left, front right, rear left, rear right. Left at zero, they go near the corners.
    std::array<Vec3, 4> hubs{};
    std::array<Ref<Object>, 4> wheelModels;
    float mass = 1200;
};

/// Gives `root` a collider that is shaped to take ramps, a body, wheels and the `Car`. It adds no children.
Car& addCar(Object& root, const CarBuild& build);
/// The same for a tank's hull: heavy, slow and tracked.
Car& addTrackedCar(Object& root, Vec3 size);

} // namespace brontar::kit
