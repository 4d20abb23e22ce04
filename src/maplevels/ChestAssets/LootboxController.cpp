/*
 * Sorts the chest's contacts into two outcomes: the ground ends its descent, and the selected
 * monster collects it. Collecting passes the box to the lootbox window, shows the button that
 * opens it and removes the chest.
 */
#include "maplevels/ChestAssets/LootboxController.h"

#include "maplevels/ChestAssets/UIIngameOpenLootbox.h"
#include "maplevels/monster/LandingsPlatform.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/Tags.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIIngamesControllers.h"

namespace brontar::maplevels {

void LootboxController::onContactEnter(const Contact& contact) {
    if (contact.other.hasTag(kMonsterTag) && MonsterSelectors::instance->Player == &contact.other) Collect();
    else if (contact.other.hasTag(kGroundTag)) OnLanded();
}

void LootboxController::OnLanded() {
    // An inactive parachute is skipped, so touching the ground again does not land the platform a
    // second time.
    if (parachute && parachute->activeSelf()) {
        if (const auto platform = parachute->get<ApcLandingPlatform>()) platform->OnLanded();
        else parachute->setActive(false);
    }
    showThenLanded->setActive(true);
}

void LootboxController::Collect() {
    playSound("LootboxCollectSound");
    if (const Ref<UIIngamesControllers>& display = UIIngamesControllers::instance; display && display->lootboxUI) {
        display->lootboxUI->lootbox = lootbox;
        display->lootboxButton->setActive(true);
    }
    // The chest goes whether or not a display was there to take the box.
    object().destroy();
}

} // namespace brontar::maplevels
