// On every drivable car and tank: it collects bananas, and notices a course's fail zones and its finish.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class banana_trigger : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar
