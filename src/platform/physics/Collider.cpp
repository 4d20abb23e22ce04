/*
 * Keeps a collider's settings and passes changes on to the physics Space. Setters that alter a
 * value end in changed(), which reports the piece as reshaped, while onMoved() reports a new
 * place. Questions about its place build a Form on the spot.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/inner/Simulation.h"

namespace brontar {
namespace {

physics::Space& spaceOf(const Collider& collider) { return collider.use<Physics>().simulation().space; }

// Made afresh from the object's present pose, so bounds() and closestPoint() need no piece_.
physics::Form formOf(const Collider& collider) {
    return {collider.shape(), collider.object().scale(), collider.object().pose(), true};
}

} // namespace

Collider& Collider::setShape(Shape shape) {
    if (shape == shape_) return *this;
    shape_ = std::move(shape);
    return changed();
}

Collider& Collider::setTrigger(bool trigger) { return std::exchange(trigger_, trigger) == trigger ? *this : changed(); }

Collider& Collider::setFriction(float friction) {
    // Dynamics takes the square root of this, which a negative value would turn into NaN.
    friction = std::max(friction, 0.0f);
    return std::exchange(friction_, friction) == friction ? *this : changed();
}

Collider& Collider::setBounce(float bounce) { return std::exchange(bounce_, bounce) == bounce ? *this : changed(); }

Collider& Collider::changed() {
    // Without a piece there is nothing to renew, and the new value is just stored.
    if (piece_) spaceOf(*this).noteReshaped(*piece_);
    return *this;
}

Ref<Body> Collider::body() const { return object().getInParents<Body>(); }
Extent Collider::bounds() const { return formOf(*this).extent(); }
Vec3 Collider::closestPoint(Vec3 point) const { return formOf(*this).closestPoint(point); }

void Collider::onEnable() { spaceOf(*this).add(*this); }
void Collider::onDisable() { spaceOf(*this).remove(*this); }
void Collider::onLayerChanged() { changed(); }

void Collider::onMoved(Move move) {
    if (move == Move::Real) spaceOf(*this).noteMoved(*piece_);
}

} // namespace brontar
