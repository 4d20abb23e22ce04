// Components that keep their object turned towards a target, after the animators have run.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// Points the object's z axis at the target, as a gun's barrel.
class LookAtConstraint : public Component {
public:
    Ref<Object> target;
    /// Degrees about the line of sight.
    float roll = 0;

    void onAfterFrame() override;
};

/// Swivels the object about its parent's upright until its z axis faces the target, as a turret.
class AimConstraint : public Component {
public:
    Ref<Object> target;

    void onAfterFrame() override;
};

} // namespace brontar
