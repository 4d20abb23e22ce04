/*
 * Turns the wish to attack into shots or punches. A frame first settles whether he is able and
 * whether the weapon is up, then lets `shoot` or `punch` act on a held or pending attack, and last
 * passes facing and pose on to the character and his animator. A shot waits for the raise and the
 * turn that these frames bring about; a punch picks someone to turn to at once.
 */
#include "platform/kit/Fighter.h"

#include "platform/animation/Animator.h"
#include "platform/kit/Character.h"
#include "platform/kit/Launcher.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

constexpr float kShoulderHeight = 1.35f;
/// The first shot waits for the weapon to come up and round; after the last it stays up for a while.
constexpr float kSecondsToRaise = 0.14f, kSecondsToLower = 1.1f;
constexpr float kWidestShotDegrees = 30;

Vec3 shoulderOf(const Object& person) { return person.position() + kUp * kShoulderHeight; }

} // namespace

void Fighter::onWake() {
    character_ = object().get<Character>();
    for (const auto& [id, item] : items) item->object().setActive(item == weapon_);
}

void Fighter::equip(int id) {
    unequip();
    const auto item = items.find(id);
    if (item == items.end()) return logError("No item has the id " + toText(id));
    weapon_ = item->second;
    weapon_->object().setActive(true);
    rearmed.raise();
}

void Fighter::unequip() {
    if (!weapon_) return;
    std::exchange(weapon_, nullptr)->object().setActive(false);
    secondsLeftRaised_ = 0;
    rearmed.raise();
}

void Fighter::onFrame() {
    const float delta = clock().delta();
    // A standing clock leaves the timers and a pending attack as they are.
    if (delta == 0) return;
    const bool able = !character_->dead() && !character_->glide;
    if (!able) attackDue_ = false;
    const bool wants = able && (attacking || attackDue_);

    secondsLeftPunching_ -= delta;
    secondsLeftRaised_ = weapon_ && wants ? kSecondsToLower : secondsLeftRaised_ - delta;
    const bool raised = able && weapon_ && (aiming || secondsLeftRaised_ > 0);
    secondsRaised_ = raised ? secondsRaised_ + delta : 0;
    if (wants) weapon_ ? shoot() : punch();

    character_->input.face.reset();
    if (raised) character_->input.face = aimPoint;
    else if (secondsLeftPunching_ > 0 && victim_) character_->input.face = victim_->position();
    strikePose(raised);
}

void Fighter::shoot() {
    const float offTarget = angleBetween(object().forward(), flat(aimPoint - object().position()));
    // While the weapon is still coming up or round, this leaves `attackDue_` set, so a short tap
    // still gets its shot.
    if (secondsRaised_ < kSecondsToRaise || offTarget > kWidestShotDegrees) return;
    attackDue_ = false;
    if (!weapon_->ready()) return;
    aboutToAttack.raise();
    weapon_->shootAt(aimPoint);
    if (character_->animator) character_->animator->setTrigger("shoot");
}

void Fighter::punch() {
    // A tap during a punch stays pending and starts the next one.
    if (secondsLeftPunching_ > 0) return;
    attackDue_ = false;
    secondsLeftPunching_ = punchSeconds;
    victim_ = nearestVictim(2 * punchReach);
    aboutToAttack.raise();
    if (character_->animator) character_->animator->setTrigger("punch");
    else landPunch();
}

void Fighter::landPunch() {
    // The search is repeated at the plain reach, as the one he turned to may be up to twice as far
    // off, or have moved away.
    const Ref<Object> victim = nearestVictim(punchReach);
    if (!victim) return;
    const Vec3 point = aimPointOf(*victim);
    strike(*victim, {punchDamage, point, normalized(flat(point - object().position())), object()});
    punchLanded.raise(point);
}

Ref<Object> Fighter::nearestVictim(float reach) const {
    const Vec3 from = shoulderOf(object());
    Ref<Object> nearest;
    for (const auto& collider : use<Physics>().overlapSphere(from, reach, {.triggers = true, .ignore = &object()})) {
        const float away = distance(from, collider->closestPoint(from));
        // Only a receiver on the collider's own object counts here. `reach` shrinks with each
        // find: after one at 1.2 m, another must be within 1.2 m to replace it.
        if (away > reach || !collider->object().get<DamageReceiver>()) continue;
        nearest = collider->object();
        reach = away;
    }
    return nearest;
}

void Fighter::strikePose(bool raised) const {
    const Ref<Animator> animator = character_->animator;
    if (!animator) return;
    animator->setBool("armed", weapon_ && !character_->glide && !character_->dead());
    animator->setBool("aiming", raised);
    // Level is 0, straight up -90 and straight down 90.
    animator->setFloat("aimPitch", angleBetween(kUp, aimPoint - shoulderOf(object())) - 90);
}

} // namespace brontar::kit
