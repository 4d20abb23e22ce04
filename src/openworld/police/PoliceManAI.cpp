/*
 * Runs an officer on foot: each frame he picks a target, fires if his gun is up, turns, and sends
 * his agent after the target. The animator holds part of the state: death is its `dead` flag, and
 * `shoot` follows the progress of its upper-body state. Die stops him at once, and a timed call to
 * DeadNDisappear later releases him from his spawner and destroys him.
 */
#include "openworld/police/PoliceManAI.h"

#include "openworld/Tags.h"
#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/WantedCaller.h"
#include "platform/animation/Animator.h"
#include "platform/kit/Launcher.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

constexpr int kUpperBody = 1;
/// The share of the aiming state after which the gun is up.
constexpr float kGunRaised = 0.1f;
/// The share of the angle to the target that he turns in a second.
constexpr float kTurnRate = 6;
constexpr float kLyingSeconds = 3, kSinkingSeconds = 3;

} // namespace

void PoliceManAI::onWake() {
    instance = this;
    // The guns' rest rotations, to which aimGun returns them whenever he is not shooting.
    for (const auto& gun : GunsLists) IniPositions.push_back(gun->localRotation());
    TargetOffsetToUse = TargetOffset;
}

void PoliceManAI::onEnable() {
    PoliceManTargetReset();
    YPrevAngle = object().euler().y;
    SelectWeapon(random().below(int(WeaponLists.size())));
}

void PoliceManAI::onDisable() {
    // All weapons go off, not just the current one, as onEnable draws a new one at random.
    for (const auto& weapon : WeaponLists)
        if (weapon) weapon->setActive(false);
}

Ref<PoliceAISpawner> PoliceManAI::spawner() const { return PAIS ? PAIS : PoliceAISpawner::instance; }

void PoliceManAI::PoliceManTargetReset() {
    // The present target is passed along, so one set before enabling, as `PoliceManKickStart`
    // does, reaches the choice.
    if (spawner()) Target = spawner()->firstChoice(Target);
}

void PoliceManAI::TargetReset() {
    if (spawner()) Target = spawner()->mostSignificant(Target);
}

void PoliceManAI::onFrame() {
    if (dead() || clock().delta() == 0) return;
    TargetReset();
    // This acts on the `shoot` of the frame before, so aimGun has already turned the gun when the
    // first shot leaves.
    if (shoot && hasTarget()) LaunchWeapon();
    updateFiring();
    if (!Target) return;

    UpdateRotation();
    const float yaw = object().euler().y;
    m_Yaw = angleDelta(YPrevAngle, yaw);
    YPrevAngle = yaw;
    ThisAnim->setFloat("yaw", m_Yaw);
    if (navAgent) {
        // Speed goes in as a share of the agent's limit: 2 m/s out of 4 gives 0.5.
        ThisAnim->setFloat("speed", length(navAgent->velocity()) / navAgent->speed);
        navAgent->setDestination(Target->position());
    }
    aimGun();
}

void PoliceManAI::updateFiring() {
    ThisAnim->setBool("aiming", hasTarget() && distance(object().position(), Target->position()) < firingRange);
    // Early in the aiming state, up to `kGunRaised`, `shoot` keeps its last value. Leaving the
    // state or losing the target clears it.
    if (!hasTarget() || !ThisAnim->inState("rifle idle", kUpperBody)) shoot = false;
    else if (ThisAnim->normalisedTime(kUpperBody) > kGunRaised) shoot = true;
}

void PoliceManAI::UpdateRotation() {
    Vec3 angles = object().euler();
    // At 0.02 s a frame he covers 6 * 0.02 = 0.12 of the angle still left, so the turn slows as he
    // lines up.
    angles.y = blendAngle(angles.y, yawOf(Target->position() - object().position()), kTurnRate * clock().delta());
    object().setEuler(angles);
}

void PoliceManAI::aimGun() {
    if (CurrentWeapon >= int(GunsLists.size())) return;
    Object& gun = *GunsLists[CurrentWeapon];
    if (!shoot) {
        gun.setLocalRotation(IniPositions.at(CurrentWeapon));
        return;
    }
    gun.lookAt(Target->position() + TargetOffsetToUse);
    ThisAnim->setFloat("aimPitch", angleDelta(0, gun.euler().x));
}

void PoliceManAI::LaunchWeapon() {
    if (CurrentWeapon < 0 || CurrentWeapon >= int(WeaponLists.size())) return;
    const auto launcher = WeaponLists[CurrentWeapon]->get<kit::Launcher>();
    // The animation plays only if the launcher reports a shot.
    if (launcher && launcher->shoot()) ThisAnim->setTrigger("shoot");
}

void PoliceManAI::LaunchWeapon(int index) {
    SelectWeapon(index);
    LaunchWeapon();
}

void PoliceManAI::SelectWeapon(int index) {
    if (index < 0 || index >= int(WeaponLists.size())) return;
    // The old weapon goes off before the new one comes on, so choosing the current weapon again
    // leaves it on.
    WeaponLists.at(CurrentWeapon)->setActive(false);
    CurrentWeapon = index;
    WeaponLists[index]->setActive(true);
}

void PoliceManAI::touchedBy(const Contact& contact) {
    if (!diesAtATouch) return;
    if (contact.other.hasTag(tags::kBullet) || contact.other.hasTag(tags::kDrivenVehicle)) Die();
}

bool PoliceManAI::dead() const { return ThisAnim->getBool("dead"); }

void PoliceManAI::Die() {
    // Several contacts can kill him at once; this lets the points and the timer start only once.
    if (dead()) return;
    shoot = false;
    ThisAnim->setBool("aiming", false);
    ThisAnim->setBool("dead", true);
    if (navAgent) navAgent->setEnabled(false);
    // Otherwise the fallen man would stop bullets at chest height, and could be killed a second time.
    if (const auto capsule = object().get<Collider>()) capsule->setEnabled(false);
    WantedCaller::callOn(object());
    callAfter<&PoliceManAI::DeadNDisappear>(kLyingSeconds);
}

void PoliceManAI::DeadNDisappear() {
    object().setLayer(none);
    if (const auto body = object().get<Body>()) {
        body->mass = 1;
        body->useGravity = true;
        // His capsule is already off, so gravity can now draw him down.
        body->kinematic = false;
    }
    if (navAgent) navAgent->remove();
    if (PAIS) PAIS->release(*this);
    // The object goes 3 + 3 = 6 s after his death.
    object().destroy(kSinkingSeconds);
}

} // namespace brontar
