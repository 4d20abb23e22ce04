/*
 * Steers an armed enemy frame by frame: fall to the ground, find the player through the hub, test
 * the view, then move, turn and fire. Sight decides both the distance he keeps and the way he
 * faces. Blows and vehicle contacts go through `EnemyHealth`, whose `OnDeath` leads to `die`;
 * after that `onFrame` does nothing but let the corpse fall.
 */
#include "openworld/combat/EnemyAI.h"

#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/combat/EnemyHealth.h"
#include "openworld/combat/Sight.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/animation/Animator.h"
#include "platform/kit/Launcher.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

constexpr QueryFilter kScenery{.layers = layerMask(layers::kDefault, layers::kGround, layers::kBuildings)};
/// Metres.
constexpr float kEyeHeight = 1.5f, kArmsLength = 1.5f, kLongestFall = 1000;
/// Metres a second, and degrees a second.
constexpr float kFallSpeed = 25, kTurnSpeed = 400;

/// The traffic's centre hangs below the character, his vehicle or the monster.
Object* player() {
    const auto& hub = MainControllerOpenWorld::instance;
    if (!hub || !hub->TrafficMid || hub->ChangePos || MainControllerOpenWorld::inMission) return nullptr;
    return hub->TrafficMid->active() ? hub->TrafficMid->parent() : nullptr;
}

} // namespace

void EnemyAI::onStart() {
    health->OnDeath.subscribe(*this, [this](Object&) { die(); });
    animator->setBool("armed", true);
}

void EnemyAI::receive(const kit::Blow& blow) {
    if (blow.attacker && blow.attacker->hasTag(tags::kEnemy)) return;
    DamageReceiver::receive(blow);
    health->TakeDamage(blow.damage);
}

// Taking off exactly the points that are left brings the count to zero and so raises `OnDeath`,
// the same way as a fatal blow.
void EnemyAI::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kDrivenVehicle) || contact.other.hasTag(tags::kBrontar))
        health->TakeDamage(health->health);
}

void EnemyAI::onFrame() {
    fallToGround();
    if (dead_) return;
    const Object* target = player();
    const bool inSight = target && sees(*target);
    animator->setBool("aiming", inSight);
    // A break in sight sets the time to 0: if the view is lost after 1.9 seconds, the full
    // `reactionSeconds` of 2 must pass again.
    aimedSeconds_ = inSight ? aimedSeconds_ + clock().delta() : 0;
    // Out of sight he closes in to 1.5 metres, so that he comes round cover instead of halting 8
    // metres away behind it.
    navAgent->stoppingDistance = inSight ? standOff : kArmsLength;
    if (target) navAgent->setDestination(target->position());
    else navAgent->clearDestination();

    const Vec3 heading = flat(inSight ? target->position() - object().position() : navAgent->velocity());
    if (heading != kZero)
        object().setRotation(turnTowards(object().rotation(), facing(heading), kTurnSpeed * clock().delta()));
    if (inSight) fireAt(*target);
}

/// He may have been placed beside an aircraft, or on a roof that has since come down.
void EnemyAI::fallToGround() {
    const Vec3 feet = object().position();
    // The ray starts 1.5 metres above the feet, so a distance over 1.7 means a gap of more than
    // 0.2. Ground 3 metres below the feet gives 4.5, and he sinks by 0.5 metres in a frame of 0.02
    // seconds.
    const auto ground = use<Physics>().ray(feet + kUp * kEyeHeight, -kUp, kLongestFall, kScenery);
    if (ground && ground->distance > kEyeHeight + 0.2f)
        object().setPosition(moveTowards(feet, ground->point, kFallSpeed * clock().delta()));
}

bool EnemyAI::sees(const Object& target) const {
    return hasClearView(object(), object().position() + kUp * kEyeHeight, target, firingRange);
}

void EnemyAI::fireAt(const Object& target) {
    const Vec3 point = kit::aimPointOf(target);
    animator->setFloat("aimPitch", angleDelta(0, toEuler(facing(point - gun->object().position())).x));
    if (aimedSeconds_ >= reactionSeconds && gun->shootAt(point)) animator->setTrigger("shoot");
}

void EnemyAI::die() {
    // `EnemyHealth` raises `OnDeath` again for a blow that lands when the points have already run
    // out, so repeats must be dropped here.
    if (std::exchange(dead_, true)) return;
    animator->setBool("dead", true);
    navAgent->setEnabled(false);
    object().get<Collider>()->setEnabled(false);
    object().destroy(corpseSeconds);
    onDeath.run();
}

} // namespace brontar
