// The tags by which the things of a level tell each other apart.
#pragma once

namespace brontar::maplevels {

inline constexpr const char* kMonsterTag = "Brontar";
/// On a child of the monster: the one thing that trees give way to.
inline constexpr const char* kTreeFellerTag = "Player";
inline constexpr const char* kBuildingTag = "Building";
inline constexpr const char* kUtilityTag = "Utility";
inline constexpr const char* kGroundTag = "Terrain";

} // namespace brontar::maplevels
