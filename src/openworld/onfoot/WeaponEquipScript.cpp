/*
 * Keeps the picked-up weapons in slots and turns slot presses into calls on the fighter.
 * CollectWeapon claims a free slot, fills it through setSlot and binds the weapon's id to both of
 * its buttons; a press then goes through EquipWeaponFunction to DefaultEquipWeapon, and DropWeapon
 * frees the slot again. The id list, the slot map and the button states describe the same
 * holdings, so a change to one has to be matched in the others.
 */
#include "openworld/onfoot/WeaponEquipScript.h"

#include "openworld/Tags.h"
#include "platform/kit/Fighter.h"
#include "platform/ui/Button.h"

namespace brontar {
namespace {

constexpr float kClickLockSeconds = 0.5f, kLayoutLockSeconds = 1;

} // namespace

void WeaponEquipScript::onStart() {
    canClick = true;
    for (const auto& selector : selectors) selector->setActive(false);
}

void WeaponEquipScript::CollectWeapon(int weaponId, int spriteIndex) {
    if (std::ranges::find(collectedWeapons, weaponId) != collectedWeapons.end()) return;
    collectedWeapons.push_back(weaponId);
    // Slots are searched from the front, so one freed by DropWeapon is filled again before any
    // later free one.
    const auto free = std::ranges::find_if(buttons, [](const auto& button) { return !button->interactable; });
    if (free == buttons.end()) return;

    const auto slot = std::size_t(free - buttons.begin());
    setSlot(slot, WeaponSpriteNew.at(std::size_t(spriteIndex)));
    weaponSlotMap[weaponId] = int(slot);
    // With equipSlots at 2, slots 0 and 1 equip on a press, while slot 2 and later just log the
    // id.
    const Action use = int(slot) < equipSlots ? action<&WeaponEquipScript::EquipWeaponFunction>(this, weaponId)
                                              : action<&WeaponEquipScript::CollectWeaponFunction>(this, weaponId);
    for (const auto& button : {buttons.at(slot), buttonsEquiped.at(slot)}) button->onClick.add(use);
}

void WeaponEquipScript::setSlot(std::size_t slot, const ui::Sprite& picture) {
    SlotSprite.at(slot)->sprite = SlotSpriteEquip.at(slot)->sprite = picture;
    for (const auto& button : {buttons.at(slot), buttonsEquiped.at(slot)}) {
        button->object().child(0).get<ui::Image>()->setEnabled(bool(picture));
        button->interactable = bool(picture);
        // Otherwise the next weapon in this slot would inherit the old one's action, as
        // CollectWeapon adds without clearing.
        if (!picture) button->onClick.clear();
    }
}

void WeaponEquipScript::EquipWeaponFunction(int weaponId) {
    if (!std::exchange(canClick, false)) return;
    run(unlockClicks());
    DefaultEquipWeapon(weaponId);
}

Routine WeaponEquipScript::unlockClicks() {
    co_await waitSeconds(kClickLockSeconds);
    canClick = true;
}

void WeaponEquipScript::DefaultEquipWeapon(int weaponId) {
    // Has to be worked out before lastEquipedWeapon is overwritten. Pressing 7, 7, 3 gives
    // equipped, put away, equipped; pressing 3 straight after the first 7 swaps, because the ids
    // differ.
    isEquipped = !(isEquipped && weaponId == lastEquipedWeapon);
    lastEquipedWeapon = weaponId;
    unequip();
    if (isEquipped) itemManager->equip(weaponId);
}

void WeaponEquipScript::CollectWeaponFunction(int weaponId) { logInfo("Weapon collected: " + toText(weaponId)); }

void WeaponEquipScript::Punch() {
    isEquipped = false;
    unequip();
}

void WeaponEquipScript::unequip() {
    itemManager->unequip();
    callAfter<&WeaponEquipScript::BackToReal>(1);
}

void WeaponEquipScript::DropWeapon(int weaponId) {
    std::erase(collectedWeapons, weaponId);
    // extract yields an empty node for a weapon that never got a slot, and then no slot is
    // touched.
    if (const auto slotted = weaponSlotMap.extract(weaponId)) setSlot(std::size_t(slotted.mapped()), {});
    isEquipped = false;
    itemManager->unequip();
}

void WeaponEquipScript::SelectorOn(int i) {
    const Ref<Object> chosen = selectors.at(std::size_t(i));
    // Choosing a selector that is already open closes it, and opening one closes the others.
    for (const auto& selector : selectors) selector->setActive(selector == chosen && !selector->activeSelf());
}

void WeaponEquipScript::WeaponSprite(int i) { FightImg->sprite = WeaponSpriteNew.at(std::size_t(i)); }

int WeaponEquipScript::GetWeaponPrefabIndex(int weaponId) const {
    const auto found = std::ranges::find(weaponPrefabs, weaponId, [](const Ref<Object>& entry) { return entry->id(); });
    return found == weaponPrefabs.end() ? -1 : int(found - weaponPrefabs.begin());
}

void WeaponEquipScript::OriginalPosition(int i) {
    index = i;
    const auto chosen = std::size_t(i);
    for (std::size_t slot = 0; slot < AfterEquipPos.size(); ++slot) {
        AfterEquipPos[slot]->setActive(slot == chosen);
        // The chosen slot's original button is left as it is, and allowLayoutClicks passes over it
        // too.
        if (slot != chosen) OriginalPos.at(slot)->setActive(true);
    }
    allowLayoutClicks(chosen, false);
    run(unlockLayout(chosen));
}

Routine WeaponEquipScript::unlockLayout(std::size_t chosen) {
    co_await waitRealSeconds(kLayoutLockSeconds);
    allowLayoutClicks(chosen, true);
}

void WeaponEquipScript::allowLayoutClicks(std::size_t chosen, bool allow) {
    for (std::size_t slot = 0; slot < AfterEquipPos.size(); ++slot) {
        AfterEquipPos[slot]->get<ui::Button>()->interactable = allow;
        if (slot != chosen) OriginalPos.at(slot)->get<ui::Button>()->interactable = allow;
    }
}

void CollectableWeapon::onTriggerEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kPlayer)) return;
    WeaponEquipScript::instance->CollectWeapon(WeaponID, WeaponSpriteIndex);
    object().setActive(false);
}

} // namespace brontar
