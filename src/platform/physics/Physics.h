// The physical world: it steps the bodies, raises contacts and triggers, and answers questions about space.
//     if (auto hit = use<Physics>().ray(eye, forward, 50, {.ignore = &object()})) strike(hit->object());
// Queries see every move made before them, also one made in the same frame.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/System.h"

#include <optional>

namespace brontar {

namespace physics {
struct Simulation;
}

struct QueryFilter {
    LayerMask layers = kAllLayers;
    /// Whether triggers are found too.
    bool triggers = false;
    /// Leaves out the colliders on and below this object.
    const Object* ignore = nullptr;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    /// How far the ray, or the centre of the swept sphere, travelled.
    float distance = 0;

    Object& object() const { return collider->object(); }
};

class Physics final : public System {
public:
    static constexpr Vec3 kEarthGravity{0, -9.81f, 0};

    Physics();
    ~Physics() override;

    /// Every new scene starts with `kEarthGravity`.
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Rays and sweeps do not hit a collider that they start in. Directions need not have unit length.

    std::optional<RayHit> ray(Vec3 from, Vec3 direction, float reach, const QueryFilter& filter = {});
    std::optional<RayHit> rayBetween(Vec3 from, Vec3 to, const QueryFilter& filter = {});
    /// One hit for each collider, the nearest first.
    std::vector<RayHit> rayAll(Vec3 from, Vec3 direction, float reach, const QueryFilter& filter = {});
    std::optional<RayHit> sweepSphere(Vec3 from, float radius, Vec3 direction, float reach,
                                      const QueryFilter& filter = {});
    std::vector<RayHit> sweepSphereAll(Vec3 from, float radius, Vec3 direction, float reach,
                                       const QueryFilter& filter = {});

    // Overlaps go by exact shapes, and list colliders in the order they were switched on.

    std::vector<Ref<Collider>> overlap(const Shape& shape, Pose pose, const QueryFilter& filter = {});
    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, const QueryFilter& filter = {});
    std::vector<Ref<Collider>> overlapBox(Vec3 centre, Vec3 size, Quat rotation = kNoRotation,
                                          const QueryFilter& filter = {});

    /// For things that find their own way by sweeps: raises contact or trigger enter on both sides, at once.
    void announceEnter(Collider& moving, const RayHit& hit, Vec3 velocity);
    /// And the leave that follows, once it has gone.
    void announceLeave(Collider& moving, const RayHit& hit, Vec3 velocity);

    /// The two neither collide nor trigger each other, for as long as they exist.
    void ignorePair(Collider& a, Collider& b, bool ignore = true);
    /// The same for every collider now on or below each of the two objects.
    void ignorePair(const Object& a, const Object& b, bool ignore = true);
    /// For solids and triggers alike. Every new scene starts with all layers meeting.
    void setLayersMeet(int a, int b, bool meet);
    /// `layer` meets these layers and no others.
    void setLayerMeetsOnly(int layer, LayerMask others);
    LayerMask layersMet(int layer) const;

    /// Of those that are switched on.
    int bodyCount() const;
    int awakeBodyCount() const;
    int colliderCount() const;

    void step() override;
    void sceneChanged() override;

    /// For the platform's own components.
    physics::Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<physics::Simulation> simulation_;
};

} // namespace brontar
