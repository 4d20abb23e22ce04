// On the character: turns everything that follows the player back to him whenever he is switched on.
#pragma once

#include "openworld/hub/Followers.h"
#include "platform/ui/Image.h"

namespace brontar {

class PlayerInteractionScript : public Component {
public:
    static inline Ref<PlayerInteractionScript> instance;

    Ref<ui::Image> ShootIcon;
    std::vector<ui::Sprite> shootSprite;

    void ShootIconAssign(int i) { ShootIcon->sprite = shootSprite.at(std::size_t(i)); }

    void onWake() override { instance = this; }
    void onEnable() override { followers::returnTo(object()); }
};

} // namespace brontar
