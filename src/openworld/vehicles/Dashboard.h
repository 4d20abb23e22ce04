// Ties the driven car beside it to the open world: its speed to the display, and its view to the car camera.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Dashboard : public Component {
public:
    void onWake() override;
};

} // namespace brontar
