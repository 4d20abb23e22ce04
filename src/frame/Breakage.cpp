/*
 * Swaps an intact piece for debris and an effect. BreakStage does this for one part of a building
 * and leaves hiding the intact mesh to its caller, while Wreckable hides it in shatter. Both
 * switch the debris on before they push its bodies.
 */
#include "frame/Breakage.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar {
namespace {

constexpr float kEffectSeconds = 8;
constexpr float kDebrisForce = 250;
/// Takes the place of a blow's vertical part.
constexpr float kDebrisLift = 2;
constexpr int kDebrisTorque = 200;
constexpr float kWeakestThrow = 50, kStrongestThrow = 100;

} // namespace

void BreakStage::hideWreckage() const {
    if (brokenMesh) brokenMesh->setActive(false);
    if (buildingFX) buildingFX->setActive(false);
}

void BreakStage::burst(Vec3 force, Random& random, Vec3& lastTorque) const {
    if (buildingFX) {
        buildingFX->setActive(true);
        buildingFX->destroy(kEffectSeconds);
    }
    if (!brokenMesh) return;
    brokenMesh->setActive(true);
    const auto twist = [&] { return float(random.between(-kDebrisTorque, kDebrisTorque - 1)); };
    for (const Ref<Body>& piece : brokenMesh->allInChildren<Body>()) {
        lastTorque = {twist(), twist(), twist()};
        piece->addForce(force);
        piece->addTorque(lastTorque);
    }
}

// The blow's own height is ignored. A direction of (1, 0, 0) becomes (1, 2, 0), scaled to a length
// of 250: about 112 along and 224 up.
Vec3 debrisForce(Vec3 direction) { return normalized({direction.x, kDebrisLift, direction.z}) * kDebrisForce; }

Vec3 dropPoint(const Object& wrecked, float lift) {
    const auto box = wrecked.get<Collider>();
    // Without a box the lift is not added either.
    if (!box || box->shape().kind != Shape::Kind::Box) return wrecked.position();
    return wrecked.position() + flat(wrecked.directionToWorld(box->shape().centre)) + kUp * lift;
}

void Wreckable::onStart() {
    myCollider = object().get<Collider>();
    // One object may serve as both meshes, and hiding it here would then hide the intact piece.
    if (brokenMesh != buildingMesh) brokenMesh->setActive(false);
    if (buildingFX) buildingFX->setActive(false);
}

void Wreckable::showWreckage() {
    if (myCollider) myCollider->setEnabled(false);
    brokenMesh->setActive(true);
    if (buildingFX) buildingFX->setActive(true);
    if (isDisappearing) object().destroy(killTimer);
}

void Wreckable::shatter(Vec3 direction) {
    buildingMesh->setActive(false);
    showWreckage();
    // Each piece draws its own strength, so the debris spreads instead of flying as one block.
    for (const Ref<Body>& piece : brokenMesh->allInChildren<Body>())
        piece->addForce(Vec3{direction.x, 1, direction.z} * random().range(kWeakestThrow, kStrongestThrow));
}

} // namespace brontar
