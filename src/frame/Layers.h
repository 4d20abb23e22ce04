// The game's layers, for collision filters, rays, cameras and cull distances.
#pragma once

namespace brontar::layers {

inline constexpr int kDefault = 0;
inline constexpr int kGround = 1;
inline constexpr int kBuildings = 2;
inline constexpr int kProps = 3;
inline constexpr int kDebris = 4;
inline constexpr int kMonster = 5;
inline constexpr int kVehicles = 6;
inline constexpr int kPeople = 7;
inline constexpr int kProjectiles = 8;
inline constexpr int kPickups = 9;
inline constexpr int kAircraft = 10;
/// Walls that keep the player inside the world.
inline constexpr int kBoundary = 11;
/// The dead, who touch only the ground.
inline constexpr int kCorpses = 12;
/// Seen only by the minimap.
inline constexpr int kMapOnly = 13;
/// Seen only by the cameras that draw portraits for the screens.
inline constexpr int kPortraits = 14;
/// The trigger with which the character notices parked vehicles.
inline constexpr int kDoorSensor = 15;
/// The part of the open world's monster that shots and traffic meet.
inline constexpr int kMonsterHide = 19;
/// Triggers that notice only the monster.
inline constexpr int kMonsterSensors = 20;
/// Viaducts and other fixtures that nothing breaks, and that the monster strides through.
inline constexpr int kScenery = 21;
/// The open world's safe zone, which is too large to meet everything inside it.
inline constexpr int kSafeZone = 22;
/// The trees of the monster map, and the part of its monster that alone touches them.
inline constexpr int kTrees = 28;
inline constexpr int kTreeFeller = 29;

} // namespace brontar::layers
