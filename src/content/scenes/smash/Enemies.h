// The army that stands up to the smash monster. Each is a prop that one touch breaks, and needs a level controller
// with its monster in the scene. `scale` is that of the town; the machines are drawn larger, to be seen from afar.
#pragma once

#include "content/art/Vehicles.h"
#include "content/scenes/smash/Destructibles.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::smash {

/// A tank, which counts as one, or a fixed gun, which counts for nothing. It fires when the monster comes near.
Object& addGun(Object& parent, art::Armour armour, Pose localPose, float scale = kCityScale);
/// Where one tank of the countdown's wave appears.
Object& addTankSpawner(Object& parent, Pose localPose, float scale = kCityScale);
/// It hovers where it is put, faces the monster, and fires rockets at it wherever it is.
Object& addHelicopter(Object& parent, Pose localPose, float scale = kCityScale);
/// The helicopters' rockets cost the monster `share` of their damage in health. No other weapon's blow hurts it.
void exposeToHelicopters(Player_Controller& monster, float share = 1);

// Parts of a gun, for any mode.

/// A child whose trigger notices only the monster.
Object& addSensor(Object& parent, float range);
void addTracer(Object& shot, float length, float width);
/// A switched-off child. It stays on for a whole clip, so it repeats its flash in time with the shots.
Object& addMuzzleFire(Object& muzzle, float size, int shotsPerMinute);

} // namespace brontar::smash
