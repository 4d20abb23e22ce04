// The gate of a ride, on a trigger: it shows the ride's button while the character is there, and lets him off again.
#pragma once

#include "platform/scene/Action.h"

namespace brontar {

class RideGate : public Component {
public:
    Ref<Object> doorButton;
    /// What he boards here, for a ride that takes the place of a standing one.
    Ref<Object> standing;
    /// On for as long as he rides.
    Ref<Object> ride;
    /// Switch the ride off.
    Actions onGetOff;

    /// After a fade he stands at the gate again.
    void GetOff();

    void onFrame() override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;

private:
    Routine fadeAndStepOff();
    void stepOff();
};

} // namespace brontar
