// The ground of one block of the street grid, out to the middle of the roads around it.
#pragma once

#include "content/art/Streets.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::art {

/// The corners of a level rectangle about the origin, each cut off by `chamfer`. Lofts inwards face up.
LoftRing groundRing(Vec2 size, float y, Color color, float chamfer = 0);

/// Models a block around its own middle, in metres, and notes its spots in `streets`.
class BlockGround {
public:
    BlockGround(const StreetPlan& plan, Streets& streets, const Streets::Block& block, Random& random);

    /// From the closest view to the farthest.
    MeshPtr closeMesh, mesh, farMesh;

private:
    /// Both near and far.
    void patch(Vec2 centre, Vec2 size, Color color, int layer = 0);
    void note(std::vector<Streets::Spot>& list, Vec3 position, float yaw);
    void eachSide(const std::function<void(Quat turn, float yaw, float length, float reach)>& model);

    void addKerbs();
    void addKerbside();
    void addPavingJoints();
    void addInside();
    void addLots(Color color);
    void addPark();
    void addPlaza();
    void addCarPark();
    void addAirfield();

    const StreetPlan& plan_;
    Streets& streets_;
    const Streets::Block& block_;
    Random& random_;
    /// From kerb to kerb, and within the pavement.
    Vec2 size_, inside_;
    MeshBuilder near_, far_;
};

} // namespace brontar::art
