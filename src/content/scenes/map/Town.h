// A level's streets, and all that stands in them.
#pragma once

#include "content/scenes/map/LevelTable.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Scenes.h"

namespace brontar::maplevels {

struct Town {
    /// On a street that is clear for five units either way along x, and facing the middle of town.
    Pose start;
    /// Free junctions, in no order.
    std::vector<Vec3> junctions;
    /// The harbour's water, if it has any.
    std::vector<Bounds> basins;
};

/// The same for a level in every run. It holds more of each kind of thing than its hardest tasks ask for.
Town addTown(Scene& scene, const LevelPlan& plan, std::uint64_t seed);

} // namespace brontar::maplevels
