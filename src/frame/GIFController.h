// Plays its object's children as the frames of an animation, from the start each time it is shown.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class GIFController : public Component {
public:
    /// Set, the children appear one after another and stay. Clear, they take turns for ever.
    bool Useforanimator = false;
    /// Scaled seconds.
    float StartDelay = 0;
    /// Real seconds.
    float delaybetween = 0.6f;

    void StartWorking();

    void onEnable() override;

private:
    Routine Animation();
    void hideChildren();
};

} // namespace brontar
