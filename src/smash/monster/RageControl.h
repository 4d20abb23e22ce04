// The rage button, with a gauge of the rage's time left. A rage can be started again at any time.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;
namespace ui {
class Image;
} // namespace ui

class RageControl : public Component {
public:
    Ref<Player_Controller> monster;
    /// Full between rages, and empties as one runs.
    Ref<ui::Image> gauge;

    void onFrame() override;
};

} // namespace brontar
