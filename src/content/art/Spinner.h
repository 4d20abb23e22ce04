// Turns its object steadily about one of its own axes: rotors, pickups, the big wheel.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::art {

class Spinner : public Component {
public:
    explicit Spinner(Vec3 speed) : degreesPerSecond(speed) {}

    Vec3 degreesPerSecond;

    void onFrame() override { object().turnBy(degreesPerSecond * clock().delta()); }
};

} // namespace brontar::art
