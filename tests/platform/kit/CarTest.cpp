/*
 * Drives simulated cars and tanks over flat ground, kerbs, ramps, people and walls, and checks how
 * they move, lean, slide and collide. Most tests set a car's input directly through drive(), which
 * runs the frames and reports the worst lean, then compare speed, position and turn with bounds.
 * One test goes through the pad and keys instead, with the chase camera following. The bounds
 * describe handling, so a change to the car's physics may call for new ones.
 */
#include "platform/kit/Car.h"

#include "platform/input/Input.h"
#include "platform/kit/ChaseCamera.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/DrivePad.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/Projectile.h"
#include "platform/kit/Tank.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/WorldTest.h"

namespace brontar::kit {
namespace {

class CarTest : public WorldTest {
protected:
    // The box is 2 m thick and centred at -1, so the ground's surface is at height 0, and a car
    // standing on it has its origin there too.
    CarTest() { solid({0, -1, 0}, Shape::box({2000, 2, 2000})); }

    Object& solid(Vec3 at, Shape shape) { return world.create("Solid", at).add<Collider>(std::move(shape)).object(); }
    Car& car(const CarBuild& build = {}) { return unmanned(addCar(world.create("Car"), build)); }
    Car& tank() { return unmanned(addTrackedCar(world.create("Tank"), {3.4f, 2.4f, 6.5f})); }
    // Keeps the player's controls from driving the car, so that the input set by a test stays in
    // force.
    static Car& unmanned(Car& made) {
        made.playerDriven = false;
        return made;
    }
    /// Gives the farthest it leaned, in degrees.
    float drive(Car& driven, DriveInput input, float seconds) {
        // The input stays set after the call, until the next drive() or a direct change.
        driven.input = input;
        float lean = 0;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            runFrames();
            // Measured on every frame, so that a car which tips and recovers is still noticed.
            lean = std::max(lean, angleBetween(driven.object().up(), kUp));
        }
        return lean;
    }
    // The angle between where the car is going and where its nose points: near 0 when it grips,
    // large when it slides.
    static float slipAngle(const Car& driven) {
        return angleBetween(driven.body().velocity(), driven.object().forward());
    }
    // Speed over turn rate, so it is positive for a right turn and negative for a left one when
    // driving forwards. The turn rate must not be zero.
    static float turnRadius(const Car& driven) { return driven.forwardSpeed() / driven.body().angularVelocity().y; }
};

TEST_F(CarTest, StandsAcceleratesStraightBrakesAndReverses) {
    Car& saloon = car();
    drive(saloon, {}, 2);
    EXPECT_TRUE(near(saloon.object().position(), kZero, 0.02f));
    drive(saloon, {.throttle = 1}, 2);
    EXPECT_GT(saloon.speedKmh(), 55);
    drive(saloon, {.throttle = 1}, 4);
    EXPECT_NEAR(saloon.forwardSpeed(), saloon.topSpeed, 0.5f);
    EXPECT_NEAR(saloon.object().position().x, 0, 0.1f);

    const float brakedAt = saloon.object().position().z;
    // Negative throttle brakes while the car still rolls forwards; once it has stopped, the same
    // input reverses it.
    drive(saloon, {.throttle = -1}, 1.4f);
    EXPECT_NEAR(saloon.forwardSpeed(), 0, 1);
    EXPECT_LT(saloon.object().position().z - brakedAt, 23);
    drive(saloon, {.steer = 1, .throttle = -1}, 2);
    EXPECT_LT(saloon.forwardSpeed(), -6);
    // Going backwards with the wheel to the right turns the car the other way round.
    EXPECT_LT(saloon.body().angularVelocity().y, -0.5f);
    drive(saloon, {}, 4);
    EXPECT_LT(saloon.speedKmh(), 0.1f);
}

TEST_F(CarTest, TurnsTightlyWhenSlowAndNeitherTipsNorSpinsWhenFast) {
    for (const CarBuild& build : {CarBuild{}, CarBuild{.size = {2, 2.4f, 5}, .wheelRadius = 0.45f, .mass = 2500}}) {
        Car& each = car(build);
        drive(each, {.steer = 1, .throttle = 0.15f}, 3);
        EXPECT_NEAR(turnRadius(each), 4, 1);
        drive(each, {.throttle = 1}, 6);
        // Full lock is thrown from side to side at top speed, which is when a car is likeliest to
        // tip or spin.
        for (const float steer : {1.0f, -1.0f, 1.0f, -1.0f}) {
            EXPECT_LT(drive(each, {.steer = steer, .throttle = 1}, 1.2f), 8);
            EXPECT_LT(slipAngle(each), 10);
            // Multiplying by the steering cancels the sign of left turns, so one check also proves
            // that the car turned the right way.
            EXPECT_NEAR(turnRadius(each) * steer, 58, 12);
        }
        drive(each, {.throttle = 1}, 0.7f);
        EXPECT_NEAR(each.body().angularVelocity().y, 0, 0.03f);
        // The next build starts at the same place, so this one has to be out of its way.
        each.object().setActive(false);
    }
}

TEST_F(CarTest, TheHandbrakeSwingsTheTailOutAndGripReturns) {
    Car& saloon = car();
    drive(saloon, {.throttle = 0.7f}, 4);
    EXPECT_LT(drive(saloon, {.steer = 1, .handbrake = true}, 1), 8);
    // The tail must come out, but the car may not spin round: slip stays between 15 and 70
    // degrees.
    EXPECT_GT(slipAngle(saloon), 15);
    EXPECT_LT(slipAngle(saloon), 70);
    drive(saloon, {.throttle = 1}, 1.2f);
    EXPECT_LT(slipAngle(saloon), 3);
}

TEST_F(CarTest, TakesAKerbAndJumpsARampAtSpeedLandingOnItsWheels) {
    solid({0, 0, 70}, Shape::standingBox({20, 0.18f, 10}));
    solid({0, 0, 120}, Shape::ramp({8, 4, 12}));
    Car& saloon = car();
    saloon.input.throttle = 1;
    float highest = 0, slowest = 100;
    for (int frame = 0; frame < 600; ++frame) {
        runFrames();
        highest = std::max(highest, saloon.object().position().y);
        // Speed is watched from just before the kerb, which begins at z = 65, so both kerb and
        // landing count.
        if (saloon.object().position().z > 60) slowest = std::min(slowest, length(saloon.body().velocity()));
    }
    // The ramp is 4 m high, so rising above 6 means that the car really flew.
    EXPECT_GT(highest, 6);
    EXPECT_GT(slowest, 22);
    EXPECT_TRUE(near(saloon.object().forward(), kForward, 0.1f));
    EXPECT_NEAR(saloon.object().position().y, 0, 0.05f);
}

TEST_F(CarTest, CarAndTankHoldOnASteepSlopeAndPullAway) {
    // Rising 28 m over 60 m makes a slope of about 25 degrees.
    solid({0, 0, 35}, Shape::ramp({10, 28, 60}));
    for (const bool tracked : {false, true}) {
        Car& each = tracked ? tank() : car();
        drive(each, {.throttle = 0.3f}, 4);
        drive(each, {}, 3);
        const Vec3 stopped = each.object().position();
        EXPECT_GT(stopped.y, 3);
        // The car has had three seconds to come to rest; in three more without any input it may
        // creep no more than 0.1 m.
        drive(each, {}, 3);
        EXPECT_TRUE(near(each.object().position(), stopped, 0.1f));
        drive(each, {.throttle = 1}, 2);
        EXPECT_GT(each.object().position().y, stopped.y + 3);
        each.object().setActive(false);
    }
}

TEST_F(CarTest, RightsItselfAndDrivesOnAfterBeingSwitchedOffAndOn) {
    Car& saloon = car();
    for (const float roll : {180.0f, 90.0f}) {
        saloon.object().setActive(false);
        // Drops the car on its roof, then on its side, facing along +x, which is why progress is
        // measured in x. The second round reuses the car while it still has speed from the first,
        // so switching off and on must leave it fit to drive.
        saloon.object().setPose({{0, 1.6f, 0}, fromEuler(0, 90, roll)}).setActive(true);
        drive(saloon, {}, 4);
        EXPECT_LT(drive(saloon, {.throttle = 1}, 2), 3);
        EXPECT_GT(saloon.object().position().x, 15);
    }
}

TEST_F(CarTest, RunsPeopleOverAndIsStoppedByAWall) {
    float damage = 0, impact = 0;
    // A trigger does not block the car, so the person is struck without stopping it.
    Object& person = solid({0, 0, 40}, Shape::standingCapsule(0.3f, 1.8f)).get<Collider>()->setTrigger(true).object();
    person.add<DamageReceiver>().struck.subscribe(person, [&](const Blow& blow) { damage += blow.damage; });
    solid({0, 0, 130}, Shape::standingBox({30, 10, 0.5f}));
    Car& saloon = car();
    saloon.crashed.subscribe(saloon, [&](float speed) { impact = std::max(impact, speed); });
    EXPECT_LT(drive(saloon, {.throttle = 1}, 8), 25);
    EXPECT_GT(damage, 100);
    EXPECT_NEAR(impact, 30, 1);
    // The wall's near face is at 130 - 0.25 = 129.75, and the car's nose is about 2.25 m ahead of
    // its origin, which leaves the origin at 127.5.
    EXPECT_NEAR(saloon.object().position().z, 127.5f, 0.3f);
    drive(saloon, {.throttle = -1}, 2);
    EXPECT_LT(saloon.object().position().z, 120);
}

TEST_F(CarTest, ThePadDrivesThePlayersCarAndTheCameraStaysBehindItOutOfWalls) {
    auto& pad = world.create("Controls").add<DrivePad>();
    Object& camera = world.create("Camera").add<ChaseCamera>().object();
    solid({0, 0, -5}, Shape::standingBox({20, 10, 1}));
    // Left under the player's control, unlike the cars in the other tests, so that the pad and
    // keys reach it.
    Car& saloon = addCar(world.create("Car"), {});
    runSeconds(0.5f);
    // The camera would like to be 7.4 m behind the car, but the wall's near face is at -4.5, so it
    // has to stop short of that.
    EXPECT_GT(camera.position().z, -4.5f);

    pad.press(Pedal::Accelerate);
    runSeconds(1.5f);
    world.use<Input>().keyDown("D");
    runSeconds(1);
    world.use<Input>().keyUp("D");
    runSeconds(2);
    EXPECT_GT(saloon.object().position().x, 20);
    EXPECT_TRUE(near(saloon.object().pointToLocal(camera.position()), {0, 3, -7.4f}, 0.2f));

    // The pedal was never released. Switching the pad off must let go of it, or the car would
    // drive on by itself.
    pad.object().setActive(false);
    pad.object().setActive(true);
    runFrames(2);
    EXPECT_EQ(saloon.input.throttle, 0);
}

TEST_F(CarTest, ATankPivotsOnTheSpotShovesCarsAsideAndHitsWhatItAimsAt) {
    Car& hull = tank();
    drive(hull, {.steer = 1}, 1.5f);
    drive(hull, {}, 1);
    // Opposed tracks turn the hull on the spot, so the heading changes by about a quarter turn
    // while the position hardly does.
    EXPECT_NEAR(hull.object().euler().y, 92, 10);
    EXPECT_TRUE(near(hull.object().position(), kZero, 0.2f));

    // Placed relative to the hull, which no longer faces along z. Half a metre off centre, the
    // 1200 kg box is pushed to one side and not ahead of the tank.
    solid(hull.object().pointToWorld({0.5f, 0, 20}), Shape::standingBox({2, 1.4f, 4})).add<Body>(1200);
    EXPECT_LT(drive(hull, {.throttle = 1}, 5), 12);
    EXPECT_GT(hull.forwardSpeed(), 12);
    EXPECT_LT(drive(hull, {.steer = -1, .throttle = 1}, 2), 12);
    EXPECT_LT(slipAngle(hull), 8);

    Tank& gunner = hull.object().add<Tank>();
    gunner.turret = hull.object().create("Turret", {0, 2, 0});
    gunner.barrel = gunner.turret->create("Barrel", {0, 0.3f, 1});
    gunner.barrelExit = gunner.barrel->create("Muzzle", {0, 0, 3});
    gunner.barrelExit->create("Gun").add<Launcher>().projectile = {
        "Shell", [](Object& shell) { shell.add<Projectile>().damage = 20; }};
    bool hit = false;
    // The mark is to the right, behind and above, about 127 degrees from the nose, so the turret
    // has to swing far round and the barrel has to rise.
    Object& mark = solid(hull.object().pointToWorld({40, 12, -30}), Shape::sphere(0.5f));
    mark.add<DamageReceiver>().struck.subscribe(mark, [&](const Blow&) { hit = true; });
    gunner.aimPoint = mark.position();
    // Gives the turret time to come round before the shot; fire() has to find it ready.
    drive(hull, {}, 4);
    EXPECT_TRUE(gunner.fire());
    // The hull may rock under the recoil, but by less than 6 degrees, and the shell has this
    // second to reach a mark some 50 m away.
    EXPECT_LT(drive(hull, {}, 1), 6);
    EXPECT_TRUE(hit);
}

} // namespace
} // namespace brontar::kit
