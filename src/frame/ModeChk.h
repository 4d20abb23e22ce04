// Turns a scene that serves both smash modes to portrait or landscape, as the selected mode asks.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class ModeChk : public Component {
public:
    /// The roots of the portrait and of the landscape layout. Only the chosen one is switched on.
    Ref<Object> ScaleMode, OldMode;
    bool Portrait = false, Landscape = false;

    void onWake() override;
    void Screen_Set();
};

} // namespace brontar
