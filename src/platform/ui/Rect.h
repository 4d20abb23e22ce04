// Where a widget lies within its parent. Lengths are canvas units: pixels on a 1280 x 720 screen, with y UP.
//     ui::create(hud, "Pause", ui::at(ui::kTopRight, {-20, -20}, {72, 72}));
// The offset is the object's local position, and its local scale and z rotation count, so tweens move widgets.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::ui {

// Points of a rectangle, as anchors, pivots and text alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Anchoring {
    /// Fractions of the parent. Where the two differ the widget stretches with it.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    /// The point of the widget that it scales and turns about.
    Vec2 pivot = kCentre;
    /// Added to the span of the anchors.
    Vec2 size{0, 0};
    /// Anchored to the whole screen, notches included, instead of to the parent: for backdrops.
    bool wholeScreen = false;
};

struct Place : Anchoring {
    /// From the anchors to the pivot.
    Vec2 offset{0, 0};
};

/// Puts the widget's own `anchor` point on its parent's, moved by `offset`. It still scales about its centre.
Place at(Vec2 anchor, Vec2 offset, Vec2 size);
inline Place centred(Vec2 size, Vec2 offset = {0, 0}) { return at(kCentre, offset, size); }
/// Fills the parent, less margins.
Place stretch(float left, float top, float right, float bottom);
inline Place stretch(float margin = 0) { return stretch(margin, margin, margin, margin); }
Place wholeScreen();
/// Cell `index` of a grid that is centred across its parent and fills in rows from `top` units below its top.
Place gridCell(int index, int columns, Vec2 cell, Vec2 gap, float top = 0);

/// In pixels from the top left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;

    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Vec2 point) const { return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h; }
    PixelRect within(const PixelRect& other) const;
};

/// A widget as laid out on the screen. Its own space is in canvas units from its centre, with y up.
struct Placement {
    Vec2 size{0, 0};
    /// Its centre, and one unit along each of its axes, in pixels.
    Vec2 origin{0, 0}, xAxis{1, 0}, yAxis{0, -1};

    Vec2 toPixel(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 toLocal(Vec2 pixel) const;
    bool contains(Vec2 pixel) const;
    PixelRect bounds() const;
};

/// An object under a canvas that has none fills its parent.
class Rect : public Component, public Anchoring {
public:
    /// Takes the offset too.
    void setPlace(const Place& place);
    /// Nothing below it is drawn or touched outside it.
    bool clips = false;
};

/// A new child with a `Rect`. Later children are drawn over earlier ones.
Object& create(Object& parent, std::string name, const Place& place = {});
/// Worked out when asked, so it is never stale.
Placement placementOf(const Object& widget);

} // namespace brontar::ui
