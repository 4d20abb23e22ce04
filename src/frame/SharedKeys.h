// The preference keys that more than one mode reads or writes, and the ranges of their values.
#pragma once

namespace brontar {

inline constexpr int kCityLevelCount = 50;
inline constexpr int kRunnerLevelCount = 40;
inline constexpr int kMonsterCount = 7;

/// Values of `keys::kScaleMode`.
inline constexpr int kRunnerMode = 0;
inline constexpr int kCitySmashMode = 1;
inline constexpr int kMonsterMapMode = 2;

namespace keys {

/// The selected mode. The shared monster code takes the runner's side at 0 and the city's at any other value.
inline constexpr const char* kScaleMode = "ScaleMode";
/// The cash of the smash modes.
inline constexpr const char* kScore = "Score";
/// The highest unlocked city-smash level, from 0.
inline constexpr const char* kUnlockLevel = "UnlockLevel";
/// The runner level to play next, from 1.
inline constexpr const char* kUnlockLevelScale = "UnlockLevelScale";
/// The chosen monster: one index for both pickers.
inline constexpr const char* kSelectedPlayer = "selectedplayer";
/// Followed by a monster's index: 1 once it is unlocked.
inline constexpr const char* kPlayerPrefix = "player";
/// Videos watched towards the monster map.
inline constexpr const char* kWatched = "Watched";
inline constexpr const char* kFirstTime = "1sttime";

} // namespace keys
} // namespace brontar
