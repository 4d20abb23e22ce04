/*
 * Clamps the slider to 0..1 and places the camera at the matching point between its small and big
 * poses.
 */
#include "smash/growing/SizeView.h"

#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"

namespace brontar {

float SizeView::setting() const { return clamp01(ScaleSlider->value()); }

void SizeView::frameForSetting() const {
    const float t = setting();
    maincam->fieldOfView = fieldOfViewAt(t);
    // Blending shortens a quaternion, so it is normalized again.
    maincam->object().setLocalPose({blend(posSmall, posBig, t), glm::normalize(glm::lerp(rotSmall, rotBig, t))});
}

} // namespace brontar
