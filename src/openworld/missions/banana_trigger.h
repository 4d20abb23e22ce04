// On every drivable car and tank, and on the character. It collects bananas, and on the mission's car it notices the
// course's fail zones and its finish.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class banana_trigger : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar
