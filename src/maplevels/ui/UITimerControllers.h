// A level's countdown.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class UITimerControllers : public Component {
public:
    static inline Ref<UITimerControllers> instance;

    /// Seconds left at the last tick.
    float timerTime = 300;
};

} // namespace brontar::maplevels
