// The runner's five paths, and the land, sea and sky around the one in use.
#pragma once

#include "content/scenes/runner/LevelTable.h"
#include "platform/animation/SplinePath.h"

namespace brontar::runner {

SplinePath& addPath(Scene& scene, int index);
/// The causeway along the path, with its trees, lamps and parked cars, and the islands off it.
void addTrack(SplinePath& path, const LevelPlan& plan);
/// `endZ` is where the lane's finish stands.
void addRivalLane(Scene& scene, float endZ);
void addSeaAndSky(Scene& scene, const LevelPlan& plan);

/// A place `offset` to the right of the path, turned `yaw` degrees from its direction.
Pose beside(const SplinePath& path, float distance, float offset, float yaw = 0);

} // namespace brontar::runner
