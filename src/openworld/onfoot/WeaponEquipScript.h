// The weapons that the character has picked up, and the slot buttons that put them in his hand.
#pragma once

#include "platform/ui/Declarations.h"
#include "platform/ui/Image.h"

namespace brontar {

namespace kit {
class Fighter;
}

class WeaponEquipScript : public Component {
public:
    static inline Ref<WeaponEquipScript> instance;
    /// The slot last passed to `OriginalPosition`.
    static inline int& index = perRun<int>(0);

    Ref<kit::Fighter> itemManager;
    /// The fight button's picture.
    Ref<ui::Image> FightImg;
    std::vector<ui::Sprite> WeaponSpriteNew;
    /// Each slot has a button, whose first child is its picture, in each of two rows. A slot is free while its
    /// button in the first is not interactable.
    std::vector<Ref<ui::Button>> buttons, buttonsEquiped;
    std::vector<Ref<ui::Image>> SlotSprite, SlotSpriteEquip;
    std::vector<Ref<Object>> selectors;
    /// Two layouts of the slot buttons.
    std::vector<Ref<Object>> OriginalPos, AfterEquipPos;
    std::vector<Ref<Object>> weaponPrefabs;
    /// The buttons of later slots do not equip.
    int equipSlots = 2;

    std::vector<int> collectedWeapons;
    /// From item id to slot.
    std::map<int, int> weaponSlotMap;
    bool isEquipped = false, canClick = true;
    int lastEquipedWeapon = 0;

    void CollectWeapon(int weaponId, int spriteIndex);
    /// Takes the weapon in hand, or puts it away if it is there. The first then ignores presses for half a second.
    void EquipWeaponFunction(int weaponId);
    void DefaultEquipWeapon(int weaponId);
    void CollectWeaponFunction(int weaponId);
    void Punch();
    void DropWeapon(int weaponId);
    void SelectorOn(int i);
    void WeaponSprite(int i);
    /// By the entry's object id; -1 if there is none.
    int GetWeaponPrefabIndex(int weaponId) const;
    void OriginalPosition(int i);
    void BackToReal() {}

    void onWake() override { instance = this; }
    void onStart() override;

private:
    /// With no picture it frees the slot.
    void setSlot(std::size_t slot, const ui::Sprite& picture);
    void unequip();
    Routine unlockClicks();
    void allowLayoutClicks(std::size_t chosen, bool allow);
    Routine unlockLayout(std::size_t chosen);
};

/// A weapon lying in the city.
class CollectableWeapon : public Component {
public:
    /// Its item id, and its place in `WeaponSpriteNew`.
    int WeaponID = 0, WeaponSpriteIndex = 0;

    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar
