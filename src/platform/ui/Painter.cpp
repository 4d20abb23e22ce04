/*
 * Every graphic ends as four-cornered pieces given to quad, which trims them against the lines in
 * cuts_ and adds triangles to the draw list. By then the vertices are in pixels and carry their
 * final colours, because ring and cell have already applied the node's placement and finalColor. A
 * shape is a set of nested rings with matching points: band joins neighbouring rings and interior
 * closes the innermost. The draw list is told its source before the triangles that need it are
 * added.
 */
#include "platform/ui/Painter.h"

namespace brontar::ui {
namespace {

constexpr float kPressedShade = 0.82f;
constexpr Vec3 kGreyedShade{0.66f, 0.7f, 0.86f};
constexpr float kGreyedSaturation = 0.1f;
constexpr Color kShadow{0.02f, 0.03f, 0.12f, 0.5f};
/// Drawings are painted at multiples of this, so that few sizes of each are kept.
constexpr int kDrawingSizeStep = 8, kLargestDrawing = 512;

float sideOf(Vec3 line, const Vertex& vertex) { return dot(Vec2(line), vertex.position) + line.z; }

// Clips a convex polygon against one line by walking its edges. Corners exactly on the line are
// kept, and a polygon wholly beyond it comes back empty.
std::vector<Vertex> keepSide(const std::vector<Vertex>& polygon, Vec3 line) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromSide = sideOf(line, from), toSide = sideOf(line, to);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // The ends lie on different sides here, so the divisor cannot be zero. Sides of 3 and -1
        // give 3 / 4, so the new corner is three quarters of the way along.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({blend(from.position, to.position, t), blend(from.uv, to.uv, t), mix(from.color, to.color, t)});
    }
    return kept;
}

} // namespace

struct Painter::Outline {
    Vec2 centre, half;
    float radius;
    int segmentsPerCorner;
    bool textured;
};

Painter::Painter(DrawList& list, const Node& node, const Screen& screen) : list_(list), node_(node), screen_(screen) {
    const PixelRect& clip = node.clip;
    // A clip as large as the screen needs no lines, which spares quad the work. Otherwise each
    // line is positive inside: with x 100 and w 50 the first two measure x - 100 and 150 - x.
    if (clip.w < screen.size().x || clip.h < screen.size().y)
        cuts_ = {{1, 0, -clip.x}, {-1, 0, clip.x + clip.w}, {0, 1, -clip.y}, {0, -1, clip.y + clip.h}};
    clipCuts_ = cuts_.size();
}

void Painter::cut(Vec2 pointOnLine, Vec2 normal) {
    const Placement& place = node_.place;
    // Dividing by the squared axis lengths turns pixels back into canvas units. With a yAxis of
    // (0, -2) and a normal of (0, 1) this is (0, -0.5), so two pixels upwards count as one unit.
    const Vec2 across =
        place.xAxis * normal.x / dot(place.xAxis, place.xAxis) + place.yAxis * normal.y / dot(place.yAxis, place.yAxis);
    cuts_.emplace_back(across, -dot(across, place.toPixel(pointOnLine)));
}

// The colour is multiplied by its alpha, so a clear vertex adds nothing and edges can fade towards
// it. Greying comes before the pressed shade and leaves a tenth of the saturation.
Vec4 Painter::finalColor(Color color) const {
    Vec3 shade{color.r, color.g, color.b};
    if (node_.greyed) shade = blend(Vec3(dot(shade, Vec3{0.3f, 0.5f, 0.2f})), shade, kGreyedSaturation) * kGreyedShade;
    if (node_.pressed) shade *= kPressedShade;
    return Vec4(shade, 1) * clamp01(color.a * node_.alpha);
}

Painter::Ring Painter::ring(const Outline& outline, float inset, Color top, Color bottom) const {
    // An inset beyond half the size collapses the ring onto the centre line instead of turning it
    // inside out.
    const Vec2 half = glm::max(outline.half - inset, 0.0f);
    // A rounded corner grows with a negative inset and so stays concentric, while a square one
    // stays square.
    const float radius = outline.radius > 0 ? std::max(outline.radius - inset, 0.0f) : 0;
    const Vec4 topColor = finalColor(top), bottomColor = finalColor(bottom);
    const Vec2 white = Atlas::shared().white();
    const int steps = outline.segmentsPerCorner;
    Ring points(std::size_t(4 * (steps + 1)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = steps ? kPi / 2 * float(i) / float(steps) : 0;
        const Vec2 corner = half - radius + radius * Vec2{std::sin(angle), std::cos(angle)};
        const auto put = [&](int index, Vec2 local) {
            // Measured against the whole outline, not the inset ring, so that gradient and picture
            // run on unbroken from one ring to the next.
            const Vec2 share = Vec2{local.x, -local.y} / (2.0f * outline.half) + 0.5f;
            points[std::size_t(index)] = {node_.place.toPixel(outline.centre + local), outline.textured ? share : white,
                                          mix(topColor, bottomColor, clamp01(share.y))};
        };
        // One quarter is worked out and mirrored into the other three. With 2 steps there are 12
        // points, and the first pass fills 0, 5, 6 and 11.
        put(i, corner);
        put(2 * steps + 1 - i, {corner.x, -corner.y});
        put(2 * steps + 2 + i, -corner);
        put(4 * steps + 3 - i, {-corner.x, corner.y});
    }
    return points;
}

// Both rings must have the same number of points, which holds when they come from outlines with
// equal segmentsPerCorner. Starting with the last point closes the loop.
void Painter::band(const Ring& outer, const Ring& inner) {
    for (std::size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++)
        quad(outer[last], outer[i], inner[i], inner[last]);
}

// Fills the ring with strips from top to bottom, pairing each point on the right with its mirror
// on the left. 12 points give 5 strips, and the 4 of a square give one.
void Painter::interior(const Ring& edge) {
    for (std::size_t right = 0, left = edge.size() - 1; right + 2 < left; ++right, --left)
        quad(edge[left], edge[right], edge[right + 1], edge[left - 1]);
}

void Painter::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto crosses = [&](Vec3 line) {
        return std::min({sideOf(line, a), sideOf(line, b), sideOf(line, c), sideOf(line, d)}) < 0;
    };
    // Most of the cost is avoided when no corner lies beyond a line.
    if (std::ranges::none_of(cuts_, crosses)) {
        list_.add(a, b, c);
        list_.add(a, c, d);
        return;
    }
    std::vector<Vertex> polygon{a, b, c, d};
    for (const Vec3& line : cuts_) polygon = keepSide(polygon, line);
    // A fan is enough because cutting a convex piece leaves it convex. Fewer than three corners
    // add nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) list_.add(polygon[0], polygon[i - 1], polygon[i]);
}

void Painter::shape(const Shape& shape, Color tint, Vec2 centre, Vec2 size, const Texture* texture) {
    if (tint.a <= 0 || size.x <= 0 || size.y <= 0) return;
    const float scale = std::min(length(node_.place.xAxis), length(node_.place.yAxis));
    const float radius = std::min({shape.radius, size.x / 2, size.y / 2});
    // Segments grow with the root of the radius in pixels: 25 pixels give 4, and a radius of 0
    // gives none, leaving four plain corners.
    const Outline edge{centre, size / 2.0f, radius, int(std::ceil(std::sqrt(radius * scale) * 0.8f)),
                       texture != nullptr};
    // Edges fade over one pixel, except those of an upright square shape, which must meet its neighbours.
    const float soft = radius > 0 || node_.place.xAxis.y != 0 ? 0.5f / scale : 0;
    const Color top = shape.top * tint, bottom = shape.bottom * tint, border = shape.outline * tint;
    const bool solid = std::min(top.a, bottom.a) * node_.alpha >= 1;
    const float area = size.x * size.y * scale * scale;

    if (texture) list_.use(DrawList::Source::Picture, texture);
    else list_.usePlain(area, false);
    if (shape.shadowBlur > 0 && !texture) {
        Outline below = edge;
        below.centre.y -= shape.shadowBlur / 2;
        const Color shadow = kShadow.withAlpha(kShadow.a * tint.a);
        // Only a band is drawn, from clear at the full blur outside to dark at half the blur
        // inside, so the shadow does not fill the middle.
        band(ring(below, -shape.shadowBlur, kClear, kClear), ring(below, shape.shadowBlur / 2, shadow, shadow));
    }
    const bool outlined = shape.outlineWidth > 0 && !texture;
    const Ring inside = ring(edge, (outlined ? shape.outlineWidth : 0) + soft, top, bottom);
    if (outlined) {
        const Ring outer = ring(edge, soft, border, border);
        // The lower limit keeps this ring from passing outside the outer one when the outline is
        // thinner than a pixel. For a width of 3 at scale 1 the rings lie at -0.5, 0.5, 2.5 and
        // 3.5.
        const Ring inner = ring(edge, std::max(shape.outlineWidth - soft, soft), border, border);
        band(ring(edge, -soft, kClear, kClear), outer);
        band(outer, inner);
        band(inner, inside);
    } else if (soft > 0) band(ring(edge, -soft, kClear, kClear), inside);

    if (top.a <= 0 && bottom.a <= 0) return;
    // Asked for again because only the interior can be solid; the bands before it may fade.
    if (!texture) list_.usePlain(area, solid);
    interior(inside);
}

void Painter::drawing(const std::shared_ptr<const Drawing>& picture, Color tint) {
    const float side = std::min(size().x, size().y);
    // A side of 50 units at 1.5 pixels each needs 75 pixels, which rounds up to 10 steps, or 80.
    const int steps = std::max(int(std::ceil(side * pixelsPerUnit() / kDrawingSizeStep)), 1);
    const int pixels = std::min(steps * kDrawingSizeStep, kLargestDrawing);
    const Atlas::Cell& painted = Atlas::shared().drawing(picture, pixels);
    // Scales the painted cell back to the widget, so neither the rounding nor the size limit
    // changes how large it appears.
    const Vec2 span = painted.size * side / float(pixels);
    cell(painted, {-span.x / 2, span.y / 2}, span, tint);
}

void Painter::cell(const Atlas::Cell& cell, Vec2 topLeft, Vec2 span, Color tint) {
    if (span.x <= 0 || tint.a <= 0) return;
    const Vec4 color = finalColor(tint);
    const auto corner = [&](Vec2 share) {
        return Vertex{node_.place.toPixel(topLeft + span * Vec2{share.x, -share.y}),
                      glm::mix(cell.uvTopLeft, cell.uvBottomRight, share), color};
    };
    list_.use(DrawList::Source::Atlas);
    quad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

} // namespace brontar::ui
