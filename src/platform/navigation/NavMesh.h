// The walkable ground for one width of walker, as Detour's tiles, each built by Recast when it is first needed.
#pragma once

#include "platform/navigation/Navigation.h"

#include <future>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace brontar {

class NavMesh {
public:
    static constexpr float kCellMetres = 0.4f;

    /// A tile built `ByNextFrame` is built on a worker thread from copies of the solids, and joins the mesh when
    /// `finishBuilds` is next called, at the start of the next frame, however soon the worker is done: the game goes
    /// the same way on a fast machine as on a slow one. One with a solid that is not `readableAside` is built at once,
    /// and joins then too.
    enum class When { Now, ByNextFrame };

    /// `clearance` is the walker's radius in cells.
    NavMesh(World& world, const NavSettings& settings, int clearance);
    ~NavMesh();

    /// Brings the tiles within `margin` of the box between two points up to date, those near `from` first.
    /// Each tile built takes one from the budget.
    void prepare(Vec3 from, Vec3 to, float margin, int& budget, When when = When::Now);
    /// With the room that a way round a block needs.
    void prepareWay(Vec3 from, Vec3 to, int& budget, When when = When::Now);
    /// Waits for the tiles being built and adds them.
    void finishBuilds();
    int tileCount() const { return int(tiles_.size()); }

    std::optional<Vec3> nearestPoint(Vec3 point, float reach) const;
    NavPath findPath(Vec3 from, Vec3 to, float offRoadCost) const;
    /// Where a move ends when it slides along the edges of the ground. From off the mesh it is not held back.
    Vec3 slide(Vec3 from, Vec3 to) const;

private:
    struct Tile {
        /// Of the solids it was built from.
        std::size_t signature = 0;
        float checkedAt = 0;
    };
    struct Spot {
        unsigned polygon = 0;
        Vec3 point = kZero;
    };

    struct Build {
        int x, z;
        std::future<std::span<unsigned char>> data;
    };

    /// False if it was up to date.
    bool refresh(int x, int z, When when);
    void place(int x, int z, std::span<unsigned char> data);
    Spot locate(Vec3 point, Vec3 reach) const;

    World& world_;
    const NavSettings& settings_;
    int clearance_;
    std::map<std::pair<int, int>, Tile> tiles_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::vector<Build> builds_;
};

} // namespace brontar
