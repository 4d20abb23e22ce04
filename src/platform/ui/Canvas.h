// The root of a screen's widgets, and groups that fade or mute everything below them.
#pragma once

#include "platform/ui/Rect.h"

namespace brontar::ui {

/// Covers the screen's safe area, on any object that is not below another canvas; its own transform is ignored.
/// In landscape it is at least 1280 x 720 units: 1600 x 720 at 20:9 and 1280 x 960 at 4:3. Portrait turns that round.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Higher is drawn later and touched first. Among equals the younger object is on top.
    int sortOrder;

    void onEnable() override;
    void onDisable() override;
};

/// Pixels to a canvas unit.
float canvasScale(const Screen& screen);
/// The local position that puts a widget anchored at its canvas's centre on this pixel.
Vec3 offsetOfPixel(const Screen& screen, Vec2 pixel);

class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Cleared, the controls below it do not answer.
    bool interactable = true;
    /// Cleared, touches pass through everything below it.
    bool blocksTouches = true;
};

} // namespace brontar::ui
