// How a camera of the runner draws back as the size slider rises.
#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class Camera;

struct SizeView {
    Ref<Camera> maincam;
    Ref<ui::Slider> ScaleSlider;
    /// The camera's local pose at the smallest and at the largest size.
    Vec3 posSmall = kZero, posBig = kZero;
    Quat rotSmall = kNoRotation, rotBig = kNoRotation;

    static float fieldOfViewAt(float setting) { return blend(90.0f, 60.0f, setting); }
    /// The slider's value, 0..1.
    float setting() const;
    void frameForSetting() const;
};

} // namespace brontar
