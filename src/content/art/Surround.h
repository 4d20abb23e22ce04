// The country around a town, out to beyond the fog, so that no view shows the edge of the world.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class Beyond { Hills, Sea, Skyline };

/// The sea lies this many metres below the roads.
inline constexpr float kSeaDepth = 1.5f;

struct SurroundPlan {
    /// Of the rectangle left open around the origin, in the parent's units: `Streets::size`.
    Vec2 size{400, 400};
    float scale = 1;
    /// North is z and east is x.
    Beyond north = Beyond::Skyline, east = Beyond::Hills, south = Beyond::Sea, west = Beyond::Hills;
    /// A wall along the rectangle's edge, to show where a scene's boundary colliders stand.
    bool barrier = true;
    std::uint64_t seed = 1;
};

Object& addSurround(Object& parent, const SurroundPlan& plan);

/// Level, moving water around `centre`. The size is in the parent's units.
Object& addWater(Object& parent, Vec3 centre, Vec2 size, float scale = 1);

} // namespace brontar::art
