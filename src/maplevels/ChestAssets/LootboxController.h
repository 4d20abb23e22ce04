// The chest that comes down on a parachute. Touched by the monster, it becomes a button of the display.
#pragma once

#include "maplevels/ChestAssets/Lootbox.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class LootboxController : public Component {
public:
    Ref<Object> parachute, showThenLanded;
    LootboxPtr lootbox;

    void Collect();
    void OnLanded();

    void onStart() override { showThenLanded->setActive(false); }
    void onContactEnter(const Contact& contact) override;
};

} // namespace brontar::maplevels
