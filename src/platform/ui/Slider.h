// A control that picks a number by where the finger is along it.
#pragma once

#include "platform/scene/Action.h"
#include "platform/ui/Pointer.h"

namespace brontar::ui {

class Image;

class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// It then grows upwards.
    bool vertical = false;
    /// Canvas units at each end that are not part of its length, so that the handle stays inside.
    float endMargin = 0;
    /// Both optional. The handle is a child with a `Rect`, whose anchors the slider sets.
    Ref<Image> fillImage;
    Ref<Object> handle;
    /// A method that takes a float is given the value.
    Actions onChanged;

    float value() const { return std::clamp(value_, minValue, std::max(minValue, maxValue)); }
    /// From 0 to 1.
    float fraction() const { return fractionBetween(minValue, maxValue, value()); }
    /// Held to the range. Runs `onChanged` if it changes.
    void setValue(float value);
    void setValueQuietly(float value);
    /// Where a finger gives that fraction of the range.
    Vec2 pixelAt(float fraction) const;

    void onAfterFrame() override { showValue(); }
    void onPointerDown(const Pointer& pointer) override { onPointerDrag(pointer); }
    void onPointerDrag(const Pointer& pointer) override;

private:
    void showValue();

    float value_ = 0;
};

} // namespace brontar::ui
