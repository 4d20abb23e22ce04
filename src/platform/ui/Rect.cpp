/*
 * Places are built here as anchors plus an offset, and laid-out placements are converted between
 * pixels and a widget's own units.
 */
#include "platform/ui/Rect.h"

namespace brontar::ui {

Place at(Vec2 anchor, Vec2 offset, Vec2 size) {
    // The offset has to lead to the centre, since that is the pivot. A size of 72 at the top right
    // with offset -20 gives -20 - 36 = -56.
    return {{anchor, anchor, kCentre, size}, offset + (kCentre - anchor) * size};
}

Place stretch(float left, float top, float right, float bottom) {
    return {{.size = {-left - right, -top - bottom}}, {(left - right) / 2, (bottom - top) / 2}};
}

Place wholeScreen() { return {{.wholeScreen = true}}; }

Place gridCell(int index, int columns, Vec2 cell, Vec2 gap, float top) {
    const Vec2 pitch = cell + gap;
    // Columns count from the middle: with 3 columns, index 5 is column 2 of row 1 and lies one
    // pitch to the right.
    const float fromMiddle = float(index % columns) - float(columns - 1) / 2;
    return at(kTop, {fromMiddle * pitch.x, -top - float(index / columns) * pitch.y}, cell);
}

PixelRect PixelRect::within(const PixelRect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    // Rectangles that do not meet give a negative width or height, which empty() reports.
    return {left, top, std::min(x + w, other.x + other.w) - left, std::min(y + h, other.y + other.h) - top};
}

Vec2 Placement::toLocal(Vec2 pixel) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {0, 0};
    const Vec2 from = pixel - origin;
    return Vec2{from.x * yAxis.y - from.y * yAxis.x, from.y * xAxis.x - from.x * xAxis.y} / area;
}

bool Placement::contains(Vec2 pixel) const {
    const Vec2 local = glm::abs(toLocal(pixel));
    // The bounds are needed too: a widget scaled to nothing makes toLocal return its centre, which
    // would otherwise count as a hit.
    return bounds().contains(pixel) && local.x <= size.x / 2 && local.y <= size.y / 2;
}

PixelRect Placement::bounds() const {
    const Vec2 span = glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y;
    return {origin.x - span.x / 2, origin.y - span.y / 2, span.x, span.y};
}

void Rect::setPlace(const Place& place) {
    static_cast<Anchoring&>(*this) = place;
    object().setLocalPosition({place.offset, 0});
}

Object& create(Object& parent, std::string name, const Place& place) {
    Object& widget = parent.create(std::move(name));
    widget.add<Rect>().setPlace(place);
    return widget;
}

} // namespace brontar::ui
