// The win condition of a city level: calls `Success` once, a moment after all six targets are met.
#pragma once

#include "platform/scene/Action.h"

namespace brontar {

class GamePlay_Handler;
class TimeHandler;

class LevelGoal : public Component {
public:
    Ref<GamePlay_Handler> level;
    /// The goal counts only while this runs, and stops it when met, so that the level cannot be lost any more.
    Ref<TimeHandler> countdown;
    /// Scaled seconds for the last building to come down before the panel covers it.
    float lingerSeconds = 2;
    /// At the moment the last target is met.
    Actions onMet;

    void onFrame() override;
};

} // namespace brontar
