// The measures that the runner's track, course and cameras share, in world units.
#pragma once

#include "platform/core/Maths.h"

namespace brontar::runner {

/// The monster's height for each unit of its size: it stands from 1.6 to 72 high.
inline constexpr float kHeightPerSize = 0.16f;
inline constexpr float kSmallestHeight = 10 * kHeightPerSize, kLargestHeight = 450 * kHeightPerSize;

inline constexpr float kRoadHalfWidth = 14;
/// Of the strip of land that carries the road.
inline constexpr float kLandHalfWidth = 32;
inline constexpr float kRivalLaneX = -48, kRivalLaneHalfWidth = 9;
inline constexpr float kSeaLevel = -3;
/// How far one can see.
inline constexpr float kReach = 820;

} // namespace brontar::runner
