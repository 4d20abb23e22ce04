// The people who shoot at the player, and the car that brings the police.
#pragma once

#include "platform/scene/Template.h"

namespace brontar::openworld {

/// Half the width that cars and the robot need between obstacles, in metres. They share one map of the ways.
inline constexpr float kStreetRadius = 1.4f;

/// Red and blue in turn, to either side of the object.
void addFlashingLights(Object& bar, float glowSize);

Template policeCar();
Template policeOfficer();
/// Makes `root` the giant robot that is sent against the monster.
void buildPoliceRobot(Object& root);
/// The variant picks his clothes and his gun.
Template armedEnemy(int variant);

} // namespace brontar::openworld
