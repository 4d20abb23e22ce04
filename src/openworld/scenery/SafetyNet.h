// Brings back whatever the player controls, should it ever get past the boundary or under the ground.
#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace brontar {

class SafetyNet : public Component {
public:
    /// Always somewhere below the body that the player controls.
    Ref<Object> follower;
    /// Its floor is the ground.
    Extent room;

    void onStep() override;
};

} // namespace brontar
