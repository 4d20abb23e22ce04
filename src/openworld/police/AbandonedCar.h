// What becomes of a police car once its officer is out: it stands in the way of others, and is towed away when the
// player has moved on, so that a long chase does not fill the streets.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class PoliceCar;

class AbandonedCar : public Component {
public:
    Ref<PoliceCar> driver;
    /// It goes when the player is this many metres away, or after so many seconds at the latest.
    float towDistance = 100, towSeconds = 100;

    void onFrame() override;

private:
    bool parked_ = false;
};

} // namespace brontar
