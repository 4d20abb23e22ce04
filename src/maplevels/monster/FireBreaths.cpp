/*
 * Passes on what the flame touches: a building takes the same blow as in a rage, and scores, while
 * a utility is struck directly, without a push or a score from here.
 */
#include "maplevels/monster/FireBreaths.h"

#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/monster/Tags.h"
#include "maplevels/monster/UtilityControllers.h"

namespace brontar::maplevels {

void FireBreaths::onTriggerEnter(const Contact& contact) {
    if (contact.other.hasTag(kBuildingTag)) {
        playerColliderScript->HandleRageCollision(BuildingsController::on(contact.other));
    } else if (contact.other.hasTag(kUtilityTag)) {
        if (const auto utility = contact.other.get<UtilityControllers>()) utility->HandleUpdate(kZero);
    }
}

} // namespace brontar::maplevels
