#include "smash/citysmash/PropsController.h"

#include "frame/AudioClipManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kWeakestThrow = 50;
constexpr float kStrongestThrow = 100;

} // namespace

void PropsController::onStart() {
    myCollider = object().get<Collider>();
    brokenMesh->setActive(false);
    if (buildingFX) buildingFX->setActive(false);
}

void PropsController::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kPlayer) && !onRunnerSide(prefs())) HandleUpdate(contact.other.forward());
}

void PropsController::HandleUpdate(Vec3 g) {
    if (!destroySound.empty()) AudioClipManager::playIfPresent(destroySound);
    if (myCollider) myCollider->setEnabled(false);
    buildingMesh->setActive(false);
    brokenMesh->setActive(true);
    if (buildingFX) buildingFX->setActive(true);
    for (const Ref<Body>& piece : brokenMesh->allInChildren<Body>())
        piece->addForce(Vec3{g.x, 1, g.z} * random().range(kWeakestThrow, kStrongestThrow));
    if (isDisappearing) object().destroy(killTimer);
}

} // namespace brontar
