// What stands on a runner level's road: rows of buildings, gas stations, the rival's size gates and the finishes.
#pragma once

#include "content/scenes/runner/LevelTable.h"
#include "platform/animation/SplinePath.h"

namespace brontar::runner {

/// Fills the level's object with what its plan puts along the path, and the finish at its end.
void addCourse(Object& level, const SplinePath& path, const LevelPlan& plan);
/// The rival's size gates and its own finish line.
void addRivalCourse(Object& level, float startZ, float endZ);

} // namespace brontar::runner
