// A small vector picture, such as an icon, on a square of 100 x 100 with y DOWN. It is painted at the size it is shown.
//     Drawing().pen(gold).disc({50, 50}, 40).pen(kWhite).line({{35, 50}, {65, 50}}, 10).outlined(ink, 5)
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Maths.h"

#include <cstdint>
#include <vector>

namespace brontar::ui {

class Drawing {
public:
    static constexpr float kSide = 100;

    /// The colour of the shapes that follow; with two, from the top of the square to its bottom.
    Drawing& pen(Color color) { return pen(color, color); }
    Drawing& pen(Color top, Color bottom);
    /// The shapes that follow cut holes in those before.
    Drawing& eraser();
    /// A border round the whole silhouette. Leave room for it.
    Drawing& outlined(Color color, float width);

    Drawing& disc(Vec2 centre, float radius) { return line({centre, centre}, 2 * radius); }
    Drawing& oval(Vec2 centre, Vec2 radii);
    Drawing& box(Vec2 topLeft, Vec2 bottomRight, float cornerRadius = 2);
    /// Grown by `rounding` on all sides, which rounds its corners.
    Drawing& polygon(std::vector<Vec2> corners, float rounding = 1);
    /// A smooth closed curve through the points. A point given twice is a sharp corner.
    Drawing& blob(const std::vector<Vec2>& points);
    /// With round ends and joints.
    Drawing& line(std::vector<Vec2> points, float width);
    /// Degrees run clockwise from straight up.
    Drawing& arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    Drawing& wedge(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    Drawing& star(Vec2 centre, float outerRadius, float innerRadius, int tips = 5, float rounding = 2);
    /// Turns everything so far clockwise about the middle.
    Drawing& turned(float degrees);
    Drawing& mirrored();

    /// Four bytes a pixel from the top left, with the colours multiplied by their alpha.
    std::vector<std::uint8_t> paint(int sidePixels) const;

private:
    struct Pen {
        Color top = kWhite, bottom = kWhite;
        bool erases = false;
    };
    struct Shape {
        std::vector<Vec2> points;
        bool closed;
        float grownBy;
        Pen pen;

        /// Negative inside.
        float distanceTo(Vec2 point) const;
    };

    std::vector<Shape> shapes_;
    Pen pen_;
    Color outlineColor_ = kBlack;
    float outlineWidth_ = 0;
};

} // namespace brontar::ui
