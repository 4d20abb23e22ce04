/*
 * Answers contacts by tag: the monster fells trees, the player breaks walls, and other touches are
 * ignored. Apart from that, one component pushes its body once at the start, and another moves a
 * track's texture by the tank's speed.
 */
#include "openworld/hub/Scenery.h"

#include "openworld/Tags.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar {
namespace {

constexpr float kTreeMass = 5, kFellerMass = 1, kSecondsFalling = 2;
constexpr float kKickNewtons = 1000;

} // namespace

void TreeHit::onStart() {
    audioSource = object().add<SoundSource>();
    audioSource->clip = hitSound;
    treeCollider = object().get<Collider>();
}

void TreeHit::onContactEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kBrontar)) return;
    // A body of its own would tear a limb off a monster that already has one.
    if (!contact.other.getInParents<Body>()) contact.other.add<Body>(kFellerMass);
    // The tree gets its body at the first hit; the check keeps later contacts, in the two seconds
    // before it goes, from adding another.
    if (!object().get<Body>()) object().add<Body>(kTreeMass);
    object().destroy(kSecondsFalling);
}

void TreeHit::onTriggerEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kBrontar)) return;
    if (!object().get<Body>()) object().add<Body>(kTreeMass);
    object().destroy();
}

void BreakableWall::onTriggerEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kPlayer)) return;
    wall->setActive(false);
    wallbroken->setActive(true);
    // Off, so that the wall breaks only once.
    object().get<Collider>()->setEnabled(false);
}

void ApplyForce::onStart() { object().get<Body>()->addForce(kForward * kKickNewtons); }

void TankChainAnimation::onFrame() {
    // Only the speed along the tank's own forward axis counts, so a sideways slide leaves the
    // track still.
    const float speed = object().directionToLocal(tankRigidbody->velocity()).z;
    // At 5 m/s and a multiplier of 0.1, a frame of 0.02 s adds 0.01.
    leftOffset = clamp01(wrap(leftOffset + speed * scrollSpeedMultiplier * clock().delta(), 1));
    leftChainMat->setTextureOffset(texturePropertyName, {0, leftOffset});
}

} // namespace brontar
