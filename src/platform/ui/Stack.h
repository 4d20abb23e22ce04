// Lines up the children that are switched on, so that those that are off leave no gaps.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::ui {

class Stack : public Component {
public:
    /// From one child to the next, in canvas units. The first stands where it was placed.
    explicit Stack(Vec2 childStep) : step(childStep) {}

    Vec2 step;

    void onAfterFrame() override {
        if (object().childCount() == 0) return;
        Vec3 place = object().child(0).localPosition();
        for (Object* child : object().children()) {
            if (!child->activeSelf()) continue;
            child->setLocalPosition(place);
            place += Vec3(step, 0);
        }
    }
};

} // namespace brontar::ui
