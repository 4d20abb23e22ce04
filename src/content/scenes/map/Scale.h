// The size of things in a level of the monster map.
#pragma once

namespace brontar::maplevels {

inline constexpr float kMonsterHeight = 2;
/// Units to a metre of the art.
inline constexpr float kScale = 0.1f;
/// Vehicles are drawn larger than life, or the player would never spot them.
inline constexpr float kVehicleScale = 0.15f;

} // namespace brontar::maplevels
