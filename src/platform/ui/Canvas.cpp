/*
 * Enrols canvases with the CanvasSystem while they are enabled, and relates screen pixels to
 * canvas units.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/CanvasSystem.h"

namespace brontar::ui {

void Canvas::onEnable() { use<CanvasSystem>().add(*this); }
void Canvas::onDisable() { use<CanvasSystem>().remove(*this); }

float canvasScale(const Screen& screen) {
    constexpr float kLongSide = 1280, kShortSide = 720;
    const Vec2 size = screen.size();
    // The smaller ratio keeps both sides at or above their minimum: 2400 x 1080 gives min(1.875,
    // 1.5) = 1.5, so 1600 x 720 units.
    return std::min(std::max(size.x, size.y) / kLongSide, std::min(size.x, size.y) / kShortSide);
}

Vec3 offsetOfPixel(const Screen& screen, Vec2 pixel) {
    const Vec4 margins = screen.unsafeMargins;
    const Vec2 centre = (screen.size() + Vec2{margins.x - margins.z, margins.y - margins.w}) / 2.0f;
    // Pixels count downward, canvas units upward.
    return Vec3{pixel.x - centre.x, centre.y - pixel.y, 0} / canvasScale(screen);
}

} // namespace brontar::ui
