// Sprung ray-cast wheels under the `Body` on the same object. They carry it and grip sideways; driving and braking
// are left to forces on the body. They roll on static and kinematic solids only.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Body;

struct Wheel {
    /// In the object's space, when the vehicle stands still.
    Vec3 hub = kZero;
    float radius = 0.35f;
    /// Positive turns right.
    float steerDegrees = 0;
    /// The sideways force it can bear, as a multiple of its load.
    float grip = 2;

    // What the last step found.
    bool grounded = false;
    Vec3 groundNormal = kUp;
    /// How far the spring has let the hub rise above its place at rest.
    float lift = 0;
};

class Wheels final : public Component {
public:
    /// Their number and radii are read in the first step after the body is switched on.
    std::vector<Wheel> list;

    int groundedCount() const;
    /// The mean under the grounded wheels.
    Vec3 groundNormal() const;

    void onStep() override;
    void onDisable() override;

private:
    struct Rig;
    Ref<Body> body_;
};

} // namespace brontar
