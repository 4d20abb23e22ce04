// The rage button: it has to fill up again after each rage.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;
namespace ui {
class Button;
class Image;
} // namespace ui

class RageControl : public Component {
public:
    Ref<Player_Controller> monster;
    Ref<ui::Button> button;
    /// Empties during a rage and fills after it.
    Ref<ui::Image> gauge;
    /// Scaled.
    float rechargeSeconds = 12;

    void onFrame() override;

private:
    float charge_ = 1;
};

} // namespace brontar
