/*
 * Contact with an object tagged as the player plays the sound, if one is named, and shatters the
 * prop along that object's forward direction, except on the runner side.
 */
#include "smash/citysmash/PropsController.h"

#include "frame/AudioClipManager.h"
#include "smash/monster/Hosts.h"
#include "smash/monster/Tags.h"

namespace brontar {

void PropsController::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(tags::kPlayer) && !onRunnerSide(prefs())) HandleUpdate(contact.other.forward());
}

void PropsController::HandleUpdate(Vec3 g) {
    if (!destroySound.empty()) AudioClipManager::playIfPresent(destroySound);
    shatter(g);
}

} // namespace brontar
