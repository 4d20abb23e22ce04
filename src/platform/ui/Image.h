// What the canvas draws apart from text: rounded shapes, icons and textures.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace brontar {
class Texture;
}

namespace brontar::ui {

class Drawing;
class Painter;

/// A picture for an image: a vector drawing or a texture, or neither. Cheap to copy.
struct Sprite {
    Sprite() = default;
    Sprite(std::shared_ptr<const Drawing> vector) : drawing(std::move(vector)) {}
    Sprite(std::shared_ptr<Texture> pixels) : texture(std::move(pixels)) {}

    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<Texture> texture;

    explicit operator bool() const { return drawing || texture; }
    bool operator==(const Sprite&) const = default;
};

/// Something drawn in its object's rectangle while it is enabled.
class Graphic : public Component {
public:
    /// Multiplies all its other colours.
    Color color = kWhite;
    /// Touches stop here instead of reaching what is underneath.
    bool blocksTouches = false;

    virtual void paint(Painter& painter) const = 0;
};

/// A rounded rectangle. Lengths are canvas units.
struct Shape {
    /// Half the shorter side or more gives a pill or a disc.
    float radius = 0;
    Color top = kWhite, bottom = kWhite;
    /// Drawn inside the rectangle.
    float outlineWidth = 0;
    Color outline = kBlack;
    /// A soft shadow, a little below.
    float shadowBlur = 0;
};
inline constexpr float kFullyRound = 10000;

/// The side that stays when an image is partly filled. A dial fills clockwise from the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Dial };

/// Its shape; or its sprite, when it has one. A drawing keeps its proportions, and a texture takes the shape's corners.
class Image : public Graphic {
public:
    Shape shape;
    Sprite sprite;
    Fill fillMode = Fill::FromLeft;

    float fill() const { return fill_; }
    /// Held to 0..1.
    void setFill(float amount) {
        fill_ = amount > 0 ? std::min(amount, 1.0f) : 0;
        gauge_ = true;
    }
    /// Its fill has been set.
    bool isGauge() const { return gauge_; }

    void paint(Painter& painter) const override;

private:
    float fill_ = 1;
    bool gauge_ = false;
};

/// A texture that comes while the game runs, such as a camera's view or a download. With none it draws nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    float cornerRadius = 0;

    void paint(Painter& painter) const override;
};

} // namespace brontar::ui
