// The tags by which the smash monster, its fire and its enemies tell things apart.
#pragma once

namespace brontar::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kBrontar = "Brontar";
inline constexpr const char* kBuilding = "Building";
inline constexpr const char* kGasStation = "GasStation";
inline constexpr const char* kVehicles = "Vehicles";
inline constexpr const char* kHeli = "Heli";
inline constexpr const char* kTank = "Tank";
/// Every prop that counts for nothing, be it a tree or a lamp.
inline constexpr const char* kTree = "Tree";
inline constexpr const char* kBoundaryWall = "Boundrywall";
inline constexpr const char* kParkedCar = "DummyCar";
inline constexpr const char* kTerrain = "Terrain";
inline constexpr const char* kTankSpawner = "SpawnAfterTag";

} // namespace brontar::tags
