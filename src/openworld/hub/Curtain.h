// A fade that covers the screen when it is switched on, stays closed through a hand-over, and then hides itself.
// It needs a `ui::CanvasGroup` beside it, and runs in real time.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Curtain : public Component {
public:
    float closeSeconds = 0, openSeconds = 0.4f;
    /// It never begins to open sooner than this after it was switched on.
    float holdSeconds = 0;

    void onEnable() override;
    void onFrame() override;

private:
    float opensAt_ = 0;
};

} // namespace brontar
