// Beside a `PropsController`: the prop stands up to a person, but gives way to the monster or to a car at speed.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Knockable : public Component {
public:
    bool yieldsToCars = true;

    void onWake() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void knockDown(Vec3 direction);
};

} // namespace brontar
