// Runs actions when its object is switched on or off.
#pragma once

#include "platform/scene/Action.h"

namespace brontar {

class EnableDisableEvent : public Component {
public:
    Actions OnEnableEvent;
    Actions OnDisableEvent;

    void onEnable() override { OnEnableEvent.run(); }
    void onDisable() override { OnDisableEvent.run(); }
};

} // namespace brontar
