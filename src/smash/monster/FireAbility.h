// The fire in front of the monster: a trigger volume that smashes whatever enters it, once for each entry.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Player_Controller;

class FireAbility : public Component {
public:
    /// The fire that woke last.
    static inline Ref<FireAbility> inst;
    /// How far `RefreshFirebreath` turns the fire, in degrees of yaw.
    static constexpr float kRefreshYaw = -10;

    Ref<Player_Controller> PlayerControl;

    void RefreshFirebreath();

    void onWake() override { inst = this; }
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar
