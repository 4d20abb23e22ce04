// The names that the monster's rules and its animator share.
#pragma once

#include <array>

namespace brontar::motions {

// Parameters.
inline constexpr const char* kForward = "Forward";
inline constexpr const char* kTurn = "Turn";
inline constexpr const char* kAttacking = "Attacking";
inline constexpr const char* kRageTime = "RageTime";
inline constexpr const char* kAttackNum = "AttackNum";
inline constexpr const char* kFireTime = "FireTime";
/// True while the monster is dead.
inline constexpr const char* kNoise = "Noise";
inline constexpr const char* kLevelComplete = "levelcomplete";

// States. The monster moves only in the first three.
inline constexpr const char* kWalkStart = "WalkStart";
inline constexpr const char* kWalkLoop = "WalkLoop";
inline constexpr const char* kRageRun = "UltimateRunLoop";
inline constexpr const char* kFirePlay = "FirePlay";

struct Attack {
    int number;
    const char* state;
    /// Scaled seconds from entering the state to the blow.
    float blowSeconds;
};
/// Two long attacks for sturdy buildings, then two short ones that finish weak ones off.
inline constexpr std::array<Attack, 4> kAttacks{
    {{1, "Attack1", 0.95f}, {2, "Attack2", 0.95f}, {3, "Attack3", 0.45f}, {4, "Attack4", 0.45f}}};

} // namespace brontar::motions
