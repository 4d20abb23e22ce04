// The tracks of the tanks: their measures, and treads that can be seen to roll.
#pragma once

#include "platform/render/Model.h"

namespace brontar::art {

/// Metres. A track's ends slope: it is shorter on the ground than at its top by the overhang, at each end.
inline constexpr float kTrackWidth = 0.9f, kTrackHeight = 1.15f, kTrackOverhang = 0.7f;
/// How far the mudguards stand out from the tracks, on every side.
inline constexpr float kMudguardRim = 0.05f;

/// Lays links over the ends of both tracks of a tank of that size. They roll forwards as the v offset of the model's
/// own material rises.
Model& addTreads(Object& tank, Vec3 size);

} // namespace brontar::art
