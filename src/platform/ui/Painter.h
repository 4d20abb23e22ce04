// Turns one graphic into triangles, in its widget's own space, cut to its fill and to the clips above it.
#pragma once

#include "platform/ui/Atlas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace brontar::ui {

class Painter {
public:
    Painter(DrawList& list, const Node& node, const Screen& screen);

    Vec2 size() const { return node_.place.size; }
    /// Of the canvas, whatever the widget's own scale: the size at which letters and drawings are painted.
    float pixelsPerUnit() const { return canvasScale(screen_); }

    /// Keeps only the side of a line that `normal` points to, until `uncut`.
    void cut(Vec2 pointOnLine, Vec2 normal);
    void uncut() { cuts_.resize(clipCuts_); }

    void shape(const Shape& shape, Color tint, Vec2 centre, Vec2 size, const Texture* texture = nullptr);
    void drawing(const std::shared_ptr<const Drawing>& picture, Color tint);
    void cell(const Atlas::Cell& cell, Vec2 topLeft, Vec2 size, Color tint);

private:
    /// A shape's edge at some inset, clockwise from the top of its right side, so that it mirrors end to end.
    using Ring = std::vector<Vertex>;
    struct Outline;

    Vec4 finalColor(Color color) const;
    Ring ring(const Outline& outline, float inset, Color top, Color bottom) const;
    void band(const Ring& outer, const Ring& inner);
    void interior(const Ring& edge);
    void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    DrawList& list_;
    const Node& node_;
    const Screen& screen_;
    /// Lines in pixels, as (normal, offset). The first few come from the clip.
    std::vector<Vec3> cuts_;
    std::size_t clipCuts_ = 0;
};

} // namespace brontar::ui
