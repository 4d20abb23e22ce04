/*
 * After an arming delay the pickup checks its distance to the monster on each frame. The first
 * time it is within reach it starts a single flight and schedules its own removal.
 */
#include "smash/citysmash/MovetoPlayer.h"

#include "frame/AudioClipManager.h"
#include "platform/animation/Tweens.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kArmAfterSeconds = 2;
constexpr float kReach = 130;
constexpr float kFlightSeconds = 1.5f;
// Shorter than the flight, so the pickup is removed 0.6 seconds into a move of 1.5.
constexpr float kGoneAfterSeconds = 0.6f;

} // namespace

void MovetoPlayer::onStart() {
    if (Player_Controller::instance) player = Player_Controller::instance->object();
    callAfter<&MovetoPlayer::Checkdistance>(kArmAfterSeconds);
}

void MovetoPlayer::onFrame() {
    if (!checkcistance || !player || distance(object().position(), player->position()) > kReach) return;
    // Takes the monster's place once and keeps the pickup's own height, so the flight does not
    // follow a monster that moves on.
    pos = flat(player->position()) + kUp * object().position().y;
    use<Tweens>().move(object(), pos, kFlightSeconds);
    // Disarms it, or every further frame within reach would start the move again.
    checkcistance = false;
    if (!std::exchange(destroy, true)) callAfter<&MovetoPlayer::Destroygameobject>(kGoneAfterSeconds);
}

void MovetoPlayer::Destroygameobject() {
    checkcistance = false;
    object().destroy();
}

void MovetoPlayer::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kPlayer) && AudioClipManager::Instance) AudioClipManager::Instance->PlaySound();
}

} // namespace brontar
