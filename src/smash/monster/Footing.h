// How the monster's body carries itself in the city, beyond where its controller sends it: it stops dead when it is
// not walking, and in a rage it bounces off a building that stays up, so that it rams it again instead of pushing.
// Add it after the controller.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;

class Footing : public Component {
public:
    /// Units a second.
    float reboundSpeed = 24;
    float reboundSeconds = 0.12f;

    void onWake() override;
    void onStep() override;
    void onContactStay(const Contact& contact) override;

private:
    Ref<Player_Controller> monster_;
    Vec3 reboundDirection_ = kZero;
    float reboundLeft_ = 0;
};

} // namespace brontar
