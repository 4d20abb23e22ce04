// How the monster's body carries itself in the city, beyond where its controller sends it: it stops dead when it is
// not walking, instead of sliding on. Add it after the controller.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;

class Footing : public Component {
public:
    void onWake() override;
    void onStep() override;

private:
    Ref<Player_Controller> monster_;
};

} // namespace brontar
