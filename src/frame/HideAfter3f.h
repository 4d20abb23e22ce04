// Switches its object off a while after each time it is switched on.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class HideAfter3f : public Component {
public:
    /// Scaled seconds.
    float time = 3;

    void Off_Obj() { object().setActive(false); }

    void onEnable() override { callAfter<&HideAfter3f::Off_Obj>(time); }
};

} // namespace brontar
