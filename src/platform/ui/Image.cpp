/*
 * Paints an image as a drawing, a texture or a plain shape. A partial fill either cuts away part
 * of the whole picture or, for a plain shape, paints a shorter one.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Painter.h"

namespace brontar::ui {
namespace {

/// Towards the side that stays.
Vec2 sideOf(Fill fill) {
    switch (fill) {
    case Fill::FromLeft: return {-1, 0};
    case Fill::FromRight: return {1, 0};
    case Fill::FromBottom: return {0, -1};
    default: return {0, 1};
    }
}

} // namespace

void Image::paint(Painter& painter) const {
    const Vec2 size = painter.size();
    const auto whole = [&] {
        if (sprite.drawing) painter.drawing(sprite.drawing, color);
        else if (sprite.texture) painter.shape({shape.radius}, color, {0, 0}, size, sprite.texture.get());
        else painter.shape(shape, color, {0, 0}, size);
    };
    if (fill_ <= 0) return;
    if (fill_ >= 1) return whole();

    if (fillMode == Fill::Dial) {
        // A cut keeps a convex part, so each half of the dial is painted by itself.
        const float angle = fill_ * 2 * kPi;
        painter.cut({0, 0}, {1, 0});
        if (fill_ > 0.5f) {
            whole();
            painter.uncut();
            painter.cut({0, 0}, {-1, 0});
        }
        // The second edge of the slice. At a quarter the angle is 90 degrees and this keeps the
        // top, which leaves the upper right of the right half.
        painter.cut({0, 0}, {-std::cos(angle), std::sin(angle)});
        return whole();
    }

    const Vec2 side = sideOf(fillMode), along = glm::abs(side);
    const float length = dot(size, along), filled = length * fill_;
    const float roundEnds = std::min({2 * shape.radius, size.x, size.y});
    // Shortening would squash a sprite or shrink the round ends, so these are cut instead. With
    // length 200 and fill 0.25 from the left, the cut lies at x = -50.
    if (sprite || filled < roundEnds) {
        painter.cut(side * (length / 2 - filled), side);
        return whole();
    }
    painter.shape(shape, color, side * (length - filled) / 2.0f, size - along * (length - filled));
}

void RawImage::paint(Painter& painter) const {
    if (texture) painter.shape({cornerRadius}, color, {0, 0}, painter.size(), texture.get());
}

} // namespace brontar::ui
