// Turns the solids over one square of ground into a tile of the navigation mesh.
#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/physics/inner/Form.h"

#include <span>

namespace brontar::navigation {

inline constexpr int kTileCells = 80;
inline constexpr float kTileMetres = kTileCells * NavMesh::kCellMetres;
inline constexpr unsigned char kRoadArea = 1, kGroundArea = 63;

struct TileSite {
    int x, z;
    /// The walker's radius in cells.
    int clearance;

    /// Cells around the tile whose solids still shape it.
    int border() const { return clearance + 3; }
    /// With the border, and from the lowest to the highest ground there can be.
    Extent extent() const;
};

/// False for a solid that is cast at through Bullet's shapes, which are not to be shared between threads.
bool readableAside(const physics::Form& solid);

/// Detour's data for the tile, to be freed by Detour; empty where there is no ground.
std::span<unsigned char> buildTile(const TileSite& site, const std::vector<const physics::Form*>& solids,
                                   const NavSettings& settings);

} // namespace brontar::navigation
