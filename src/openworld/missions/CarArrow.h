// The arrow that floats above the car and points the way.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// On a drivable vehicle: says where the arrow is to hang.
class CarArrow : public Component {
public:
    static inline Ref<CarArrow> arrow;

    Ref<Object> ArrowParent;

    void onWake() override { arrow = this; }
};

/// Keeps its object turned to the target.
class ArrowController : public Component {
public:
    Ref<Object> target;

    void onFrame() override { object().lookAt(target->position()); }
};

} // namespace brontar
