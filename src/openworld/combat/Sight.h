// Whether a gunman can see what he means to shoot: near enough, and with no wall, hill or house between.
#pragma once

#include "platform/scene/Object.h"

namespace brontar {

/// From `eye` to the middle of `target`'s body, which must lie within `range` metres of `looker`.
bool hasClearView(const Object& looker, Vec3 eye, const Object& target, float range);

} // namespace brontar
