// Whether a camera sees its subject once what stands in between has opened up.
#pragma once

#include "platform/render/Camera.h"

#include <vector>

namespace brontar {

class Model;

/// The models that still hide the camera's subject: each has a solid face on a line from the eye towards the middle
/// of the subject's ball or a point halfway to its rim, short of the ball. Skinned models, which are people and
/// monsters, are left out. Empty for a camera without a subject.
std::vector<const Model*> hidersOf(const Camera& camera);
/// The share of the picture that a solid face covers nearer than the subject's ball, such as a tree beside the lens.
/// The subject and the ground under it do not count. 0 for a camera without a subject.
float shareCoveredNearerThanSubject(const Camera& camera);
/// Metres from the lens within which anything solid is said to fill the picture.
inline constexpr float kNearTheLens = 4;
/// As shareCoveredNearerThanSubject, within kNearTheLens of the lens, or of the subject's ball if that is nearer:
/// a crown overhead or a crate falling past, in the way or not.
float shareCoveredNearTheLens(const Camera& camera);

} // namespace brontar
