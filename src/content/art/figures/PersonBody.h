// The human figure and its clothes, in metres.
#pragma once

#include "content/art/People.h"
#include "content/art/figures/Skeleton.h"

namespace brontar::art {

const Skeleton& personSkeleton();
/// The far one has about a third of the triangles.
MeshPtr personMesh(Outfit outfit, int variant, bool far);

} // namespace brontar::art
