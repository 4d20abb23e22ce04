// Moves a second camera with the size slider.
#pragma once

#include "platform/animation/Tweens.h"
#include "platform/render/Camera.h"
#include "smash/growing/SizeView.h"

namespace brontar {

class CameraSettings : public Component, public SizeView {
public:
    /// Of the camera's object.
    float scaleSmall = 1, scaleBig = 1;

    void OnSlidervaluechange() {
        constexpr float kScaleSeconds = 0.4f;
        frameForSetting();
        use<Tweens>().scale(maincam->object(), blend(scaleSmall, scaleBig, setting()), kScaleSeconds);
    }
};

} // namespace brontar
