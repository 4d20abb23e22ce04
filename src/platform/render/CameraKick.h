// Jolts a camera when something heavy happens. It owns its object's local rotation, so put the camera on a child of
// whatever moves it.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class CameraKick : public Component {
public:
    /// Kicks the camera that was enabled last, if there is one. A strength of 1 is the hardest.
    static void kick(float strength);

    /// The swing at full strength.
    float degrees = 1.6f;
    /// For a full kick to die away, in real time.
    float seconds = 0.55f;

    void onEnable() override { current = this; }
    void onAfterFrame() override;

private:
    static inline Ref<CameraKick> current;
    float strength_ = 0;
};

} // namespace brontar
