/*
 * Records shapes as lists of points and paints them by their signed distance from each pixel. Each
 * shape takes the pen in force when it is added, while turned and mirrored change the shapes
 * recorded so far, so the order of calls matters. Painting lays shapes over one another in that
 * order, keeps a colour and a distance to the common silhouette for each pixel, and last puts the
 * outline underneath. Positions are in a square of kSide units with y down.
 */
#include "platform/ui/Drawing.h"

#include <limits>

namespace brontar::ui {
namespace {

constexpr Vec2 kMiddle{Drawing::kSide / 2, Drawing::kSide / 2};
constexpr float kDegreesPerSegment = 12;

// Zero points up and angles grow clockwise: 90 gives (1, 0).
Vec2 direction(float degrees) { return {std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)}; }

std::vector<Vec2> arcPoints(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    // The added one keeps the count above zero for the division below. A full circle gives 31
    // segments and 32 points, the last on top of the first.
    const int segments = int(std::abs(toDegrees - fromDegrees) / kDegreesPerSegment) + 1;
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i)
        points.push_back(centre + radii * direction(blend(fromDegrees, toDegrees, float(i) / float(segments))));
    return points;
}

Vec4 premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

} // namespace

Drawing& Drawing::pen(Color top, Color bottom) {
    pen_ = {top, bottom};
    return *this;
}

Drawing& Drawing::eraser() {
    pen_ = {.erases = true};
    return *this;
}

// Held once for the whole drawing: the last call counts, also for shapes added before it.
Drawing& Drawing::outlined(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    return *this;
}

Drawing& Drawing::oval(Vec2 centre, Vec2 radii) { return polygon(arcPoints(centre, radii, 0, 360), 0); }

Drawing& Drawing::box(Vec2 topLeft, Vec2 bottomRight, float cornerRadius) {
    // The corners are drawn in by the radius and the rounding grows them back: 0 to 10 with radius
    // 2 is stored as 2 to 8, grown by 2.
    const Vec2 low = topLeft + cornerRadius, high = bottomRight - cornerRadius;
    return polygon({low, {high.x, low.y}, high, {low.x, high.y}}, cornerRadius);
}

// Rounding grows the shape outward, past its corners, by that many units.
Drawing& Drawing::polygon(std::vector<Vec2> corners, float rounding) {
    shapes_.push_back({std::move(corners), true, rounding, pen_});
    return *this;
}

// A closed, smooth curve through the points, each stretch a cubic Bézier whose handles follow the
// neighbouring points. A point given twice in a row makes a corner, as the handles on either side
// then lie along their own stretches.
Drawing& Drawing::blob(const std::vector<Vec2>& points) {
    constexpr int kSegments = 5;
    std::vector<Vec2> curve;
    const auto point = [&](std::size_t index) { return points[index % points.size()]; };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = point(i), from = point(i + 1), to = point(i + 2), after = point(i + 3);
        if (from == to) continue;
        const Vec2 leaving = from + (to - before) / 6.0f, arriving = to - (after - from) / 6.0f;
        // Stops short of t = 1, since the next stretch begins with that point.
        for (int step = 0; step < kSegments; ++step) {
            const float t = float(step) / kSegments, s = 1 - t;
            curve.push_back(s * s * s * from + 3 * s * s * t * leaving + 3 * s * t * t * arriving + t * t * t * to);
        }
    }
    return polygon(std::move(curve), 0.5f);
}

// An open path grown by half the width, which also rounds its ends.
Drawing& Drawing::line(std::vector<Vec2> points, float width) {
    shapes_.push_back({std::move(points), false, width / 2, pen_});
    return *this;
}

Drawing& Drawing::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    return line(arcPoints(centre, Vec2(radius), fromDegrees, toDegrees), width);
}

Drawing& Drawing::wedge(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec2> corners = arcPoints(centre, Vec2(radius), fromDegrees, toDegrees);
    corners.push_back(centre);
    return polygon(std::move(corners), 0);
}

Drawing& Drawing::star(Vec2 centre, float outerRadius, float innerRadius, int tips, float rounding) {
    std::vector<Vec2> corners;
    // Outer and inner corners alternate, from a tip at the top: five tips put a corner every 36
    // degrees.
    for (int i = 0; i < 2 * tips; ++i)
        corners.push_back(centre + direction(180 * float(i) / float(tips)) * (i % 2 ? innerRadius : outerRadius));
    return polygon(std::move(corners), rounding);
}

Drawing& Drawing::turned(float degrees) {
    // These are the turned x and y axes. Turning by 90 takes a point above the middle to its
    // right.
    const Vec2 across = direction(degrees + 90), down = direction(degrees + 180);
    for (Shape& shape : shapes_)
        for (Vec2& point : shape.points)
            point = kMiddle + across * (point.x - kMiddle.x) + down * (point.y - kMiddle.y);
    return *this;
}

Drawing& Drawing::mirrored() {
    for (Shape& shape : shapes_)
        for (Vec2& point : shape.points) point.x = kSide - point.x;
    return *this;
}

// Negative inside, zero on the edge. The nearest edge gives the size and the parity of crossed
// edges the sign.
float Drawing::Shape::distanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting at 0 adds the edge from the last point back to the first, which an open line lacks.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = i ? points[i - 1] : points.back(), edge = points[i] - from, toPoint = point - from;
        // The floor avoids dividing by zero on an edge without length, such as between an oval's
        // first and last points.
        const Vec2 gap = toPoint - edge * clamp01(dot(toPoint, edge) / std::max(dot(edge, edge), 1e-9f));
        nearest = std::min(nearest, dot(gap, gap));
        // The first test fails for level edges, so edge.y is not zero in the division.
        if ((from.y > point.y) != (points[i].y > point.y) && toPoint.x < edge.x * toPoint.y / edge.y) inside = !inside;
    }
    return std::sqrt(nearest) * (closed && inside ? -1.0f : 1.0f) - grownBy;
}

std::vector<std::uint8_t> Drawing::paint(int sidePixels) const {
    const float pixelsPerUnit = float(sidePixels) / kSide;
    // A ramp one pixel wide smooths the edge: half a pixel inside is 1, on the edge 0.5, half a
    // pixel outside 0.
    const auto coverage = [&](float distance) { return clamp01(0.5f - distance * pixelsPerUnit); };
    const std::size_t count = std::size_t(sidePixels * sidePixels);
    std::vector<Vec4> colors(count, Vec4(0));
    std::vector<float> toSilhouette(count, kSide);

    for (const Shape& shape : shapes_) {
        Vec2 low(kSide), high(0);
        for (const Vec2& point : shape.points) low = glm::min(low, point), high = glm::max(high, point);
        // Leaves room for the outline as well, whose distances must be known outside the shape.
        const float reach = shape.grownBy + outlineWidth_;
        const glm::ivec2 first = glm::max((low - reach) * pixelsPerUnit - 1.0f, 0.0f);
        const glm::ivec2 last = glm::min((high + reach) * pixelsPerUnit + 1.0f, float(sidePixels - 1));
        for (int y = first.y; y <= last.y; ++y) {
            // The gradient spans the whole picture's height, not the shape's.
            const Vec4 ink = premultiplied(blend(shape.pen.top, shape.pen.bottom, float(y) / float(sidePixels)));
            for (int x = first.x; x <= last.x; ++x) {
                const std::size_t i = std::size_t(y * sidePixels + x);
                const float away = shape.distanceTo((Vec2(x, y) + 0.5f) / pixelsPerUnit), covered = coverage(away);
                // Ink goes over what is there; the eraser only takes away, in proportion to
                // coverage and its pen's alpha.
                colors[i] = colors[i] * (1 - covered * ink.a) + (shape.pen.erases ? Vec4(0) : ink * covered);
                // The lesser distance joins two shapes, and the greater with the sign turned cuts
                // one out, so the outline follows erased edges too.
                toSilhouette[i] = shape.pen.erases ? std::max(toSilhouette[i], -away) : std::min(toSilhouette[i], away);
            }
        }
    }

    const Vec4 border = outlineWidth_ > 0 ? premultiplied(outlineColor_) : Vec4(0);
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // The outline fills what the colours leave open, so it also shows through translucent ink.
        // The result stays multiplied by alpha, as the atlas expects.
        const Vec4 color = colors[i] + border * coverage(toSilhouette[i] - outlineWidth_) * (1 - colors[i].a);
        for (int channel = 0; channel < 4; ++channel)
            rgba[i * 4 + std::size_t(channel)] = std::uint8_t(clamp01(color[channel]) * 255 + 0.5f);
    }
    return rgba;
}

} // namespace brontar::ui
