// A camera that trails the chosen character's follow point, easing its heading and height.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SmoothsFollow : public Component {
public:
    /// One follow point for each character.
    std::vector<Ref<Object>> DummyPos;
    Ref<Object> target;
    float distance = 10;
    float height = 5;
    /// The share of what is left that is made up in a second.
    float rotationDamping = 0;
    float heightDamping = 0;

    /// Also sets the time scale to 1, so it has to start before a level controller that wants another.
    void onStart() override;
    void onStep() override;
};

} // namespace brontar
