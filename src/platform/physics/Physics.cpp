/*
 * Answers questions about space and hands settings to the simulation, whose Space holds the
 * colliders and whose Dynamics holds the bodies. Rays and sweeps end in Space::cast with passes()
 * as their filter; overlaps take candidates from Space::near and then test them exactly. Ignored
 * pairs are kept in the colliders themselves, apart from the layer rules that sceneChanged()
 * resets.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/inner/Simulation.h"

namespace brontar {
namespace {

// A piece is left out if its layer is not in the mask or if its object lies within the ignored
// one. A null ignore leaves out nothing.
bool passes(const physics::Piece& piece, const QueryFilter& filter) {
    return (filter.layers & layerMask(piece.layer)) &&
           !(filter.ignore && piece.collider->object().isWithin(*filter.ignore));
}

} // namespace

Physics::Physics() : simulation_(std::make_unique<physics::Simulation>()) {}
// The header only declares Simulation, and unique_ptr needs the whole type to delete it.
Physics::~Physics() = default;

Vec3 Physics::gravity() const { return simulation_->dynamics.gravity(); }
void Physics::setGravity(Vec3 gravity) { simulation_->dynamics.setGravity(gravity); }

std::optional<RayHit> Physics::ray(Vec3 from, Vec3 direction, float reach, const QueryFilter& filter) {
    // A ray is a sweep with radius 0, so both take the same path.
    return sweepSphere(from, 0, direction, reach, filter);
}

std::optional<RayHit> Physics::rayBetween(Vec3 from, Vec3 to, const QueryFilter& filter) {
    return ray(from, to - from, distance(from, to), filter);
}

std::vector<RayHit> Physics::rayAll(Vec3 from, Vec3 direction, float reach, const QueryFilter& filter) {
    return sweepSphereAll(from, 0, direction, reach, filter);
}

std::optional<RayHit> Physics::sweepSphere(Vec3 from, float radius, Vec3 direction, float reach,
                                           const QueryFilter& filter) {
    auto hits = simulation_->space.cast(from, direction, reach, radius, filter.triggers,
                                        [&](const physics::Piece& piece) { return passes(piece, filter); });
    if (hits.empty()) return {};
    return std::move(hits[0]);
}

std::vector<RayHit> Physics::sweepSphereAll(Vec3 from, float radius, Vec3 direction, float reach,
                                            const QueryFilter& filter) {
    const auto accept = [&](const physics::Piece& piece) { return passes(piece, filter); };
    return simulation_->space.cast(from, direction, reach, radius, filter.triggers, accept, true);
}

std::vector<Ref<Collider>> Physics::overlap(const Shape& shape, Pose pose, const QueryFilter& filter) {
    const physics::Form form(shape, kOne, pose, true);
    std::vector<Ref<Collider>> found;
    // near() is asked by extent alone, so a piece at the corner of a sphere's box can turn up
    // here; overlaps() then turns it down.
    for (const physics::Piece* piece : simulation_->space.near(form.extent(), filter.triggers))
        if (passes(*piece, filter) && form.overlaps(piece->form)) found.emplace_back(piece->collider);
    return found;
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 centre, float radius, const QueryFilter& filter) {
    return overlap(Shape::sphere(radius), {centre}, filter);
}

std::vector<Ref<Collider>> Physics::overlapBox(Vec3 centre, Vec3 size, Quat rotation, const QueryFilter& filter) {
    return overlap(Shape::box(size), {centre, rotation}, filter);
}

void Physics::announceEnter(Collider& moving, const RayHit& hit, Vec3 velocity) {
    physics::announceEnter({hit.object(), *hit.collider, moving, hit.point, hit.normal, -velocity});
}

void Physics::announceLeave(Collider& moving, const RayHit& hit, Vec3 velocity) {
    physics::announceLeave({hit.object(), *hit.collider, moving, hit.point, hit.normal, -velocity});
}

void Physics::ignorePair(Collider& a, Collider& b, bool ignore) {
    // Nothing to do if the pair already stands as asked, which also spares the renewal below.
    if ((std::ranges::find(a.ignored_, Ref(b)) != a.ignored_.end()) == ignore) return;
    for (auto [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Dead references are cleared out on the way, so the lists do not fill up with colliders
        // long gone.
        std::erase_if(own->ignored_, [gone = other](const Ref<Collider>& known) { return !known || known == gone; });
        if (ignore) own->ignored_.emplace_back(other);
    }
    // Renewing one of them is enough to end or begin their contact, and the younger is the cheaper.
    (a.object().id() > b.object().id() ? a : b).changed();
}

void Physics::ignorePair(const Object& a, const Object& b, bool ignore) {
    // Pairs are made one by one: 3 colliders against 4 give 12 calls, and those already settled
    // return early.
    const auto others = b.allInChildren<Collider>(true);
    for (const auto& own : a.allInChildren<Collider>(true))
        for (const auto& other : others) ignorePair(*own, *other, ignore);
}

void Physics::setLayersMeet(int a, int b, bool meet) { simulation_->space.setLayersMeet(a, b, meet); }

void Physics::setLayerMeetsOnly(int layer, LayerMask others) {
    // With others at 0b101, only layers 0 and 2 go on meeting this one.
    for (int other = 0; other < 32; ++other) setLayersMeet(layer, other, others & layerMask(other));
}

LayerMask Physics::layersMet(int layer) const { return simulation_->space.layersMet(layer); }

int Physics::bodyCount() const { return simulation_->dynamics.count(); }
int Physics::awakeBodyCount() const { return simulation_->dynamics.awakeCount(); }
int Physics::colliderCount() const { return simulation_->space.count(); }

void Physics::step() { simulation_->step(); }
void Physics::sceneChanged() {
    // A new scene must not inherit the gravity or the layer rules that the last one set.
    setGravity(kEarthGravity);
    for (int layer = 0; layer < 32; ++layer) setLayerMeetsOnly(layer, kAllLayers);
}

} // namespace brontar
