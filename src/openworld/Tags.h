// The tags by which the open world tells things apart, beside those it shares with the smash monster.
#pragma once

#include "smash/monster/Tags.h"

namespace brontar::tags {

/// The drivable copy of a car or tank.
inline constexpr const char* kDrivenVehicle = "PlayerCar";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kPolice = "Police";
inline constexpr const char* kPoliceCar = "PoliceCar";
/// Anything else with hit points that projectiles wear down.
inline constexpr const char* kDummyObject = "DummyObject";
inline constexpr const char* kGround = "Ground";
/// Scenery that stops a projectile and takes no harm.
inline constexpr const char* kEnv = "Env";
inline constexpr const char* kBullet = "Bullet";
inline constexpr const char* kMissile = "Missile";
/// Wrecks a vehicle at a touch.
inline constexpr const char* kMassile = "Massile";
inline constexpr const char* kWaterCar = "WaterCar";
/// A pickup, a zone that ends an attempt, and the end of a course.
inline constexpr const char *kBanana = "banana", *kLevelFail = "LevelFail", *kFinish = "Finish";

} // namespace brontar::tags
