// Lets a figure walk without leaving the picture: it is far along its way while animators look, and back for drawing.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::gallery {

class Treadmill : public Component {
public:
    explicit Treadmill(float speed) : speed_(speed) {}

    void onFrame() override { object().setPosition(kForward * speed_ * clock().time()); }
    void onAfterFrame() override { object().setPosition(kZero); }

private:
    float speed_;
};

} // namespace brontar::gallery
