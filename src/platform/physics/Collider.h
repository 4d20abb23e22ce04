// Gives an object a form in the physical world: a solid, or a trigger that only notices what is inside it.
//     wall.add<Collider>(Shape::standingBox({8, 3, 1}));
//     coin.add<Collider>(Shape::sphere(1)).setTrigger(true);
// It belongs to the nearest `Body` on or above its object, and follows the object's place, scale and layer.
// Two colliders that have no body and were switched on together take no notice of each other until one moves.
#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace brontar {

class Body;
namespace physics {
struct Piece;
class Space;
} // namespace physics

class Collider final : public Component {
public:
    explicit Collider(Shape shape = {}) : shape_(std::move(shape)) {}

    const Shape& shape() const { return shape_; }
    Collider& setShape(Shape shape);
    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger);
    /// Two surfaces rub with the geometric mean of their frictions, so 0 slides on anything.
    float friction() const { return friction_; }
    Collider& setFriction(float friction);
    /// The share of its speed that a body keeps in a bounce; the larger of the two counts.
    float bounce() const { return bounce_; }
    Collider& setBounce(float bounce);

    /// Empty for a static collider.
    Ref<Body> body() const;
    /// In the world; also while it is off.
    Extent bounds() const;
    /// The point on or in it that is nearest to `point`. A mesh counts as its bounds.
    Vec3 closestPoint(Vec3 point) const;

    void onEnable() override;
    void onDisable() override;
    void onMoved(Move move) override;
    void onLayerChanged() override;

private:
    friend class Physics;
    friend class physics::Space;
    Collider& changed();

    Shape shape_;
    bool trigger_ = false;
    float friction_ = 0.6f, bounce_ = 0;
    std::vector<Ref<Collider>> ignored_;
    physics::Piece* piece_ = nullptr;
};

} // namespace brontar
