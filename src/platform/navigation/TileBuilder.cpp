#include "platform/navigation/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace brontar::navigation {
namespace {

constexpr float kCell = NavMesh::kCellMetres, kCellHeight = 0.1f;
constexpr float kLowestGround = -50, kHighestGround = 450;
/// In cells of height: the headroom a walker needs, and the step it can take.
constexpr int kHeadroom = 18, kClimb = 4;
/// The cosine of the steepest slope.
constexpr float kSteepest = 0.75f;
constexpr int kSmallestRegionCells = 16, kMergeBelowCells = 400, kCornersPerPolygon = 6;
constexpr float kEdgeErrorCells = 1.2f;

/// A post or a fence could slip between the columns, so it is felt for with a ball.
float feelerRadius(const physics::Form& solid) {
    const Vec3 half = solid.halfSize();
    return std::min(half.x, half.z) < kCell ? kCell * 0.7f : 0;
}

/// Fills each column of cells from the solid's underside to its top. Unlike triangles, that leaves no floor inside it.
void rasterise(rcContext& context, rcHeightfield& field, const physics::Form& solid) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const float ball = feelerRadius(solid);
    const Extent& extent = solid.extent();
    const glm::ivec3 first(glm::max((extent.low - ball - origin) / kCell, 0.0f));
    const glm::ivec3 last(glm::min((extent.high + ball - origin) / kCell, float(field.width - 1)));
    const float above = extent.high.y + 1, below = extent.low.y - 1;
    const auto cellOf = [&](float y) {
        return std::clamp(int(std::lround((y - origin.y) / kCellHeight)), 0, RC_SPAN_MAX_HEIGHT - 1);
    };
    // The flat faces of a box or a hull give the column at once, which a town's ground needs; a rounded or concave
    // shape, or a thin one felt for with a ball, is cast at from above and below.
    const bool exact = ball == 0 && solid.hasFaces();
    const auto column = [&](float atX, float atZ) -> std::optional<physics::Stretch> {
        if (exact) return solid.upright(atX, atZ);
        const auto top = solid.cast({atX, above, atZ}, -kUp, above - below, ball);
        if (!top) return {};
        // Nearly everything has a level top, and is then taken to have a level underside too.
        const bool level = top->normal.y > 0.9999f;
        const auto bottom = level ? std::nullopt : solid.cast({atX, below, atZ}, kUp, above - below, ball);
        return physics::Stretch{bottom ? bottom->point.y : extent.low.y, top->point.y, top->normal};
    };
    for (int z = first.z; z <= last.z; ++z)
        for (int x = first.x; x <= last.x; ++x) {
            const float atX = origin.x + (float(x) + 0.5f) * kCell, atZ = origin.z + (float(z) + 0.5f) * kCell;
            const auto stretch = column(atX, atZ);
            if (!stretch) continue;
            const bool level = stretch->highNormal.y > 0.9999f;
            const int high = std::max(cellOf(stretch->high), 1);
            const int low = std::min(cellOf(level ? extent.low.y : stretch->low), high - 1);
            const bool walkable = ball > 0 || stretch->highNormal.y >= kSteepest;
            rcAddSpan(&context, field, x, z, static_cast<unsigned short>(low), static_cast<unsigned short>(high),
                      walkable ? kGroundArea : RC_NULL_AREA, kClimb);
        }
}

void markAreas(rcContext& context, rcCompactHeightfield& ground, const TileSite& site, const NavSettings& settings) {
    for (const Extent& box : settings.blocked) rcMarkBoxArea(&context, &box.low.x, &box.high.x, RC_NULL_AREA, ground);
    rcErodeWalkableArea(&context, site.clearance, ground);
    for (Extent road : settings.roads) {
        road.low.y = kLowestGround;
        road.high.y = kHighestGround;
        rcMarkBoxArea(&context, &road.low.x, &road.high.x, kRoadArea, ground);
    }
}

std::span<unsigned char> pack(rcPolyMesh& polygons, const TileSite& site) {
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = kHeadroom * kCellHeight;
    tile.walkableRadius = float(site.clearance) * kCell;
    tile.walkableClimb = kClimb * kCellHeight;
    tile.tileX = site.x;
    tile.tileY = site.z;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = kCell;
    tile.ch = kCellHeight;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    return {data, std::size_t(size)};
}

} // namespace

bool readableAside(const physics::Form& solid) {
    return !solid.isMesh() || (solid.hasFaces() && feelerRadius(solid) == 0);
}

Extent TileSite::extent() const {
    const float margin = float(border()) * kCell, west = float(x) * kTileMetres, south = float(z) * kTileMetres;
    return {{west - margin, kLowestGround, south - margin},
            {west + kTileMetres + margin, kHighestGround, south + kTileMetres + margin}};
}

std::span<unsigned char> buildTile(const TileSite& site, const std::vector<const physics::Form*>& solids,
                                   const NavSettings& settings) {
    rcContext context(false);
    const Extent extent = site.extent();
    const int cells = kTileCells + 2 * site.border();
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, cells, cells, &extent.low.x, &extent.high.x, kCell, kCellHeight))
        return {};
    for (const physics::Form* solid : solids) rasterise(context, field, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);

    rcCompactHeightfield ground;
    if (!rcBuildCompactHeightfield(&context, kHeadroom, kClimb, field, ground)) return {};
    markAreas(context, ground, site, settings);
    rcContourSet contours;
    rcPolyMesh polygons;
    const bool built =
        rcBuildRegionsMonotone(&context, ground, site.border(), kSmallestRegionCells, kMergeBelowCells) &&
        rcBuildContours(&context, ground, kEdgeErrorCells, 0, contours) &&
        rcBuildPolyMesh(&context, contours, kCornersPerPolygon, polygons);
    return built && polygons.npolys > 0 ? pack(polygons, site) : std::span<unsigned char>{};
}

} // namespace brontar::navigation
