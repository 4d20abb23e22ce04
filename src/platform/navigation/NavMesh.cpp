/*
 * Keeps a Detour mesh of the ground, tile by tile, and answers searches on it. Preparing a way
 * ranks the tiles round it and rebuilds those whose solids have changed, placing them at once or
 * queueing them until finishBuilds. The queries build nothing and see just the tiles placed so
 * far, so a caller prepares first, then asks. A tile's data is a bare span that passes from the
 * builder to the mesh, which frees it.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/TileBuilder.h"
#include "platform/physics/inner/Simulation.h"

#include <DetourNavMeshQuery.h>

namespace brontar {
namespace {

using namespace navigation;

/// Detour has 22 bits for the two.
constexpr int kMostTiles = 1 << 12, kMostPolygonsInTile = 1 << 10;
/// A search weighs each polygon that it reaches once; a town's kerbs, lamps and trees cut the ground into so many that
/// a way of a few hundred metres reaches several thousand. With too few it ends part way, as though blocked.
constexpr int kSearchNodes = 1 << 14, kLongestCorridor = 512, kMostCorners = 64;
constexpr float kRecheckSeconds = 3;
/// Metres: the room left for detours, and the farthest that one way is prepared.
constexpr float kDetourMargin = 40, kLongestWay = 400;
constexpr Vec3 kStartReach{6, 3, 6}, kFootReach{0.5f, 2, 0.5f}, kGoalReach{12, 4, 12}, kFarGoalReach{40, 400, 40};

// Rounds down, not towards zero, so that -1 m falls in tile -1 and not in tile 0 with +1 m.
int tileOf(float metres) { return int(std::floor(metres / kTileMetres)); }

std::future<std::span<unsigned char>> makeReadyFuture(std::span<unsigned char> data) {
    std::promise<std::span<unsigned char>> promise;
    promise.set_value(data);
    return promise.get_future();
}

} // namespace

// The settings are held by reference, so Navigation::configure drops its meshes before it replaces
// them.
NavMesh::NavMesh(World& world, const NavSettings& settings, int clearance)
    : world_(world), settings_(settings), clearance_(clearance), mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams layout{{0, 0, 0}, kTileMetres, kTileMetres, kMostTiles, kMostPolygonsInTile};
    if (dtStatusFailed(mesh_->init(&layout)) || dtStatusFailed(query_->init(mesh_.get(), kSearchNodes)))
        throw std::runtime_error("no memory for a navigation mesh");
}

// Tiles still being built are placed even now, as nothing but the mesh would free their data.
NavMesh::~NavMesh() { finishBuilds(); }

void NavMesh::prepareWay(Vec3 from, Vec3 to, int& budget, When when) {
    prepare(from, from + limitLength(flat(to - from), kLongestWay), kDetourMargin, budget, when);
}

void NavMesh::prepare(Vec3 from, Vec3 to, float margin, int& budget, When when) {
    const Vec3 low = glm::min(from, to) - margin, high = glm::max(from, to) + margin;
    std::vector<std::tuple<float, int, int>> due;
    for (int z = tileOf(low.z); z <= tileOf(high.z); ++z)
        for (int x = tileOf(low.x); x <= tileOf(high.x); ++x) {
            const auto known = tiles_.find({x, z});
            if (known != tiles_.end() && world_.clock().time() < known->second.checkedAt + kRecheckSeconds) continue;
            // The nearer to the straight way, and to its start, the sooner.
            const Vec3 middle = TileSite{x, z, clearance_}.extent().centre();
            // On a 100 m way, a tile at the start scores 0 + 70 and one at the end 100 + 0.
            due.emplace_back(length(flat(middle - from)) + 0.7f * length(flat(middle - to)), x, z);
        }
    std::ranges::sort(due);
    // Tiles left when the budget runs out stay due, so a later call takes them up.
    for (const auto& [rank, x, z] : due)
        if (budget > 0 && refresh(x, z, when)) --budget;
}

// Places builds in the order they were queued. Navigation runs this before it builds with
// When::Now, or an older build of the same tile would later replace the newer.
void NavMesh::finishBuilds() {
    for (Build& build : std::exchange(builds_, {})) place(build.x, build.z, build.data.get());
}

void NavMesh::place(int x, int z, std::span<unsigned char> data) {
    // Detour refuses a tile where one already stands, so the old one goes first; empty data then
    // leaves the place bare.
    mesh_->removeTile(mesh_->getTileRefAt(x, z, 0), nullptr, nullptr);
    if (!data.empty() && dtStatusFailed(mesh_->addTile(data.data(), int(data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data.data());
}

bool NavMesh::refresh(int x, int z, When when) {
    const TileSite site{x, z, clearance_};
    std::vector<const physics::Form*> solids;
    // Starts at 1, unlike a new Tile's 0, so that a tile without solids also counts as changed the
    // first time.
    std::size_t signature = 1;
    for (const physics::Piece* piece : world_.use<Physics>().simulation().space.near(site.extent(), false)) {
        if (!(settings_.layers & layerMask(piece->layer)) || piece->collider->body()) continue;
        if (piece->collider->object().getInParents<NavAgent>()) continue;
        solids.push_back(&piece->form);
        const Extent& extent = piece->form.extent();
        for (const float value : {extent.low.x, extent.low.z, extent.high.x, extent.high.y, extent.high.z})
            signature = signature * 31 + std::hash<float>()(value);
    }
    Tile& tile = tiles_[{x, z}];
    tile.checkedAt = world_.clock().time();
    if (std::exchange(tile.signature, signature) == signature) return false;

    const bool aside = std::ranges::all_of(solids, [](const physics::Form* solid) { return readableAside(*solid); });
    if (when == When::Now || !aside) {
        const auto data = buildTile(site, solids, settings_);
        if (when == When::Now) place(x, z, data);
        else builds_.push_back({x, z, makeReadyFuture(data)});
        return true;
    }
    std::vector<physics::Form> copies;
    copies.reserve(solids.size());
    // The worker reads its own copies, since colliders may move or go while it runs.
    for (const physics::Form* solid : solids) copies.push_back(*solid);
    builds_.push_back({x, z, std::async(std::launch::async, [site, copies = std::move(copies), settings = settings_] {
                           std::vector<const physics::Form*> solids;
                           for (const physics::Form& copy : copies) solids.push_back(&copy);
                           return buildTile(site, solids, settings);
                       })});
    return true;
}

NavMesh::Spot NavMesh::locate(Vec3 point, Vec3 reach) const {
    const dtQueryFilter anywhere;
    Spot spot;
    query_->findNearestPoly(&point.x, &reach.x, &anywhere, &spot.polygon, &spot.point.x);
    return spot;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float reach) const {
    const Spot spot = locate(point, Vec3(reach));
    // The search covers a box, whose corners lie about 1.7 times as far off as reach.
    if (!spot.polygon || distance(spot.point, point) > reach) return {};
    return spot.point;
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to, float offRoadCost) const {
    const Spot start = locate(from, kStartReach);
    if (!start.polygon) return {};
    Spot goal = locate(to, kGoalReach);
    if (!goal.polygon) goal = locate({to.x, from.y, to.z}, kFarGoalReach);
    // Noted before the loop swaps in a nearer goal, so that such a path is not called complete.
    // The loop ends because it falls back on start, which has a polygon: with 32 m tiles and 100 m
    // to go, it first tries 100, 68, 36 and 4.
    const bool goalOnGround = goal.polygon != 0;
    // The ground there is not built yet, or there is none: head for the farthest that is known on the way.
    for (float left = distance(from, to); !goal.polygon; left -= kTileMetres)
        goal =
            left > 0 ? locate(moveTowards(from, {to.x, from.y, to.z}, std::min(left, kLongestWay)), kGoalReach) : start;

    dtQueryFilter costs;
    // Roads keep Detour's cost of 1, so with offRoadCost at 4 a metre off them weighs as much as
    // four along them.
    costs.setAreaCost(kGroundArea, offRoadCost);
    std::array<dtPolyRef, kLongestCorridor> corridor{};
    int polygons = 0, corners = 0;
    query_->findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &costs, corridor.data(), &polygons,
                     kLongestCorridor);
    if (polygons == 0) return {};
    const dtPolyRef last = corridor[std::size_t(polygons) - 1];
    Vec3 end = goal.point;
    // A search that falls short ends at the polygon it found nearest the goal, so the end is drawn
    // back on to that.
    if (last != goal.polygon) query_->closestPointOnPoly(last, &goal.point.x, &end.x, nullptr);

    NavPath path{std::vector<Vec3>(kMostCorners)};
    query_->findStraightPath(&start.point.x, &end.x, corridor.data(), polygons, &path.corners[0].x, nullptr, nullptr,
                             &corners, kMostCorners);
    path.corners.resize(std::size_t(corners));
    // A full buffer may have cut the way short.
    path.complete = goalOnGround && last == goal.polygon && corners < kMostCorners;
    return path;
}

Vec3 NavMesh::slide(Vec3 from, Vec3 to) const {
    const Spot start = locate(from, kFootReach);
    // More than 5 cm off the mesh the move goes through unhindered, so an agent can walk back on
    // to it.
    if (!start.polygon || length(flat(start.point - from)) > 0.05f) return to;
    const dtQueryFilter anywhere;
    std::array<dtPolyRef, 8> visited{};
    int count = 0;
    Vec3 end = to;
    query_->moveAlongSurface(start.polygon, &start.point.x, &to.x, &anywhere, &end.x, visited.data(), &count,
                             int(visited.size()));
    // The height is left as given; NavAgent::move feels for the ground by ray.
    return {end.x, to.y, end.z};
}

} // namespace brontar
