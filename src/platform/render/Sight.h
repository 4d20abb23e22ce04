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

} // namespace brontar
