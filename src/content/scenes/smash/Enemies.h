// The army that stands up to the smash monster. Each is a prop that one touch breaks, and needs a level controller
// with its monster in the scene. `scale` is that of the town; the machines are drawn larger, to be seen from afar.
#pragma once

#include "content/art/Vehicles.h"
#include "content/scenes/smash/Destructibles.h"

namespace brontar::smash {

/// A tank, which counts as one, or a fixed gun, which counts for nothing. It fires when the monster comes near.
Object& addGun(Object& parent, art::Armour armour, Pose localPose, float scale = kCityScale);
/// Where one tank of the countdown's wave appears.
Object& addTankSpawner(Object& parent, Pose localPose, float scale = kCityScale);
/// It hovers where it is put, faces the monster, and fires rockets when that is near. They hurt a `DamageReceiver`.
Object& addHelicopter(Object& parent, Pose localPose, float scale = kCityScale);

} // namespace brontar::smash
