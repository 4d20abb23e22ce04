// What stands on a runner level's road: hurdles, channels, low passages, buildings, size gates and the finish.
#pragma once

#include "content/scenes/runner/LevelTable.h"
#include "platform/animation/SplinePath.h"
#include "smash/growing/Course.h"

namespace brontar::runner {

/// Fills the level's object, and tells `course` what is in the way.
void addCourse(Object& level, const SplinePath& path, const LevelPlan& plan, Course& course);
/// The rival's size gates and its own finish line.
void addRivalCourse(Object& level, float startZ, float endZ);

} // namespace brontar::runner
