/*
 * Finger positions become values in onPointerDrag, and showValue turns the value back into a fill
 * and a handle position. Both leave out endMargin, so the handle sits under the finger.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

namespace brontar::ui {

void Slider::setValueQuietly(float wanted) {
    // Rounding comes before clamping, so the limits win even when they are not whole. The inner
    // max keeps the range valid if maxValue is below minValue.
    value_ = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, std::max(minValue, maxValue));
    showValue();
}

void Slider::setValue(float wanted) {
    const float before = value();
    setValueQuietly(wanted);
    if (value() != before) onChanged.run(value());
}

Vec2 Slider::pixelAt(float wanted) const {
    const Placement place = placementOf(object());
    Vec2 local{0, 0};
    local[vertical] = (wanted - 0.5f) * (place.size[vertical] - 2 * endMargin);
    return place.toPixel(local);
}

void Slider::onPointerDrag(const Pointer& pointer) {
    const Placement place = placementOf(object());
    const float reach = place.size[vertical] / 2 - endMargin;
    const float along = fractionBetween(-reach, reach, place.toLocal(pointer.position)[vertical]);
    // Far finer than a pixel, and it keeps the middle and the ends exact.
    constexpr float kSteps = 10000;
    setValue(blend(minValue, maxValue, std::round(along * kSteps) / kSteps));
}

void Slider::showValue() {
    if (fillImage) fillImage->setFill(fraction());
    const Ref<Rect> rect = handle ? handle->get<Rect>() : nullptr;
    if (!rect) return;
    rect->anchorMin[vertical] = rect->anchorMax[vertical] = fraction();
    Vec3 offset = handle->localPosition();
    // On a length of 200 with a margin of 20, the far end anchors at 100 and moves back to 80,
    // just where pixelAt(1) points.
    offset[vertical] = blend(endMargin, -endMargin, fraction());
    handle->setLocalPosition(offset);
}

} // namespace brontar::ui
