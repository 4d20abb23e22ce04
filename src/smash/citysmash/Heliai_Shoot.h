// An enemy helicopter's gunner: keeps its launcher turning towards the monster and fires it at a steady rate.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace kit {
class Launcher;
}

class Heliai_Shoot : public Component {
public:
    Ref<kit::Launcher> launcher;
    /// Shots a second.
    float fireRate = 1;
    /// The share of the remaining turn made in a second.
    float rotationSpeed = 5;

    void RotateTowardsPlayer();
    void HandleShooting();

    void onStart() override;
    void onFrame() override;

private:
    float _fireCooldown = 0;
    Ref<Object> _playerTarget;
};

} // namespace brontar
