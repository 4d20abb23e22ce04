#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavMesh.h"

#include <climits>

namespace brontar {
namespace {

/// A tile takes a few milliseconds to build, on a worker that must be done by the next frame: counted by frames rather
/// than steps, so that a frame running two steps (as the one after a slow frame does) asks no more of it.
constexpr int kTilesInAFrame = 1;

} // namespace

Navigation::Navigation(World& world) : world_(world) {}
Navigation::~Navigation() = default;

void Navigation::configure(NavSettings settings) {
    meshes_.clear();
    settings_ = std::move(settings);
}

NavMesh& Navigation::meshFor(float radius) {
    const int clearance = std::max(int(std::ceil(radius / NavMesh::kCellMetres - 0.01f)), 1);
    auto& mesh = meshes_[clearance];
    if (!mesh) mesh = std::make_unique<NavMesh>(world_, settings_, clearance);
    return *mesh;
}

std::optional<Vec3> Navigation::nearestPoint(Vec3 point, float reach, float radius) {
    NavMesh& mesh = meshFor(radius);
    mesh.finishBuilds();
    int unlimited = INT_MAX;
    mesh.prepare(point, point, reach, unlimited);
    return mesh.nearestPoint(point, reach);
}

NavPath Navigation::findPath(Vec3 from, Vec3 to, Traveller traveller) {
    NavMesh& mesh = meshFor(traveller.radius);
    mesh.finishBuilds();
    int unlimited = INT_MAX;
    mesh.prepareWay(from, to, unlimited);
    return mesh.findPath(from, to, traveller.offRoadCost);
}

int Navigation::tileCount() const {
    int count = 0;
    for (const auto& [clearance, mesh] : meshes_) count += mesh->tileCount();
    return count;
}

void Navigation::beginFrame() {
    for (const auto& [clearance, mesh] : meshes_) mesh->finishBuilds();
    tileBudget_ = kTilesInAFrame;
}

} // namespace brontar
