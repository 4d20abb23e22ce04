// Ways round the scene's static solids. Nothing is prepared at load: the mesh is built tile by tile where it is
// needed, once for each width of walker, and follows colliders that come and go within a few seconds.
#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"
#include "platform/scene/System.h"

#include <map>
#include <optional>

namespace brontar {

class NavAgent;
class NavMesh;

struct NavSettings {
    /// The solids without a body on these layers are the ground and the obstacles.
    LayerMask layers = kAllLayers;
    /// Closed to all, though nothing solid is there: water, say.
    std::vector<Extent> blocked;
    /// Preferred by those whose `offRoadCost` is above 1. Only x and z count. It is their middle that stays inside.
    std::vector<Extent> roads;
};

struct Traveller {
    float radius = 0.4f;
    /// How many metres of road it would rather travel than one metre off it.
    float offRoadCost = 1;
};

struct NavPath {
    /// From the start to the end; empty when the start is far from any ground.
    std::vector<Vec3> corners;
    /// False when it only gets as near as it can.
    bool complete = false;
};

class Navigation final : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// Every new scene starts with the defaults.
    void configure(NavSettings settings);

    // These two build all the tiles they need at once, at about 2 ms for each 32 m square.

    /// The nearest place within `reach` where something of that radius can stand.
    std::optional<Vec3> nearestPoint(Vec3 point, float reach, float radius = 0.4f);
    NavPath findPath(Vec3 from, Vec3 to, Traveller traveller = {});

    int tileCount() const;

    void beginFrame() override;
    void sceneChanged() override { configure({}); }

private:
    friend class NavAgent;
    NavMesh& meshFor(float radius);

    World& world_;
    NavSettings settings_;
    std::map<int, std::unique_ptr<NavMesh>> meshes_;
    std::vector<NavAgent*> agents_;
    /// Agents share it, so that a long way is prepared over several frames.
    int tileBudget_ = 0;
};

} // namespace brontar
