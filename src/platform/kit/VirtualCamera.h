// A rig that carries cameras after a target. Each camera is a child, and its local position says where it wants to be
// from the target; the rig glides to any change of that, and adds its own offset, tilt and pan.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::kit {

class VirtualCamera : public Component {
public:
    Ref<Object> target;
    /// Added to the camera's place, in the rig's own axes.
    Vec3 cameraOffset = kZero;
    /// In degrees: down, and to the right.
    float tilt = 0, pan = 0;
    /// The camera's field of view is not let below this.
    float minFieldOfView = 1;
    /// The share of the way to the target's heading that it turns in a second.
    float turnRate = 2.5f;
    /// About how long a glide takes, in real time.
    float glideSeconds = 0.16f;

    void onAfterFrame() override;

private:
    bool placed_ = false;
    float yaw_ = 0;
    Vec3 shown_ = kZero, glideVelocity_ = kZero;
};

} // namespace brontar::kit
