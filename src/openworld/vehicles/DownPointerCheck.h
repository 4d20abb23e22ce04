// On a control of the helicopter: notes that it is held, and springs a slider back to its middle when it is let go.
#pragma once

#include "platform/ui/Slider.h"

namespace brontar {

class DownPointerCheck : public Component, public ui::PointerHandler {
public:
    Ref<ui::Slider> slider;
    bool pressing = false;
    /// It shrinks a little while held.
    bool pressState = false;

    void OnPress(bool isPressed) { pressing = isPressed; }

    void onWake() override { slider = object().get<ui::Slider>(); }
    void onPointerDown(const ui::Pointer&) override {
        OnPress(true);
        if (pressState) object().setLocalScale({0.9f, 0.9f, 1});
    }
    void onPointerUp(const ui::Pointer&) override {
        OnPress(false);
        if (pressState) object().setLocalScale(1);
        if (slider) slider->setValue(0.5f);
    }
};

} // namespace brontar
