// A picture in memory, and the brushes that paint it. Pixels run from the top left; every shape is anti-aliased and
// laid over what is already there, by its colour's alpha.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Maths.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace brontar {

class Bitmap {
public:
    /// A rectangle in pixels.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;

        Vec2 centre() const { return {x + width / 2, y + height / 2}; }
        Area inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
        /// The part given in fractions of this one's size.
        Area part(float left, float top, float across, float down) const {
            return {x + left * width, y + top * height, across * width, down * height};
        }
    };

    /// From the bytes of a PNG or JPEG file; nothing if they are neither.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> fileBytes);

    Bitmap() = default;
    Bitmap(int width, int height, Color background = kClear);

    int width() const { return width_; }
    int height() const { return height_; }
    Area area() const { return {0, 0, float(width_), float(height_)}; }
    /// Four bytes a pixel, row by row, with the alpha not multiplied in.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    /// Outside the picture, the nearest edge pixel.
    Color pixel(int x, int y) const;
    /// Replaces the pixel, alpha included. Outside the picture it does nothing.
    void setPixel(int x, int y, Color color);
    TexturePtr toTexture(Texture::Wrap wrap = Texture::Wrap::Clamp) const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    /// While erasing, shapes take away alpha instead of adding paint.
    Bitmap& setErasing(bool erasing);

    Bitmap& rectangle(Area area, Color color);
    Bitmap& roundedRectangle(Area area, float radius, Color color);
    Bitmap& circle(Vec2 centre, float radius, Color color);
    Bitmap& ellipse(Vec2 centre, Vec2 radii, Color color);
    Bitmap& ring(Vec2 centre, float radius, float thickness, Color color);
    /// Lines have round ends and joints.
    Bitmap& line(Vec2 from, Vec2 to, float thickness, Color color);
    Bitmap& polyline(const std::vector<Vec2>& points, float thickness, Color color);
    /// Any outline, convex or not. `grow` fattens it by that many pixels and rounds its corners.
    Bitmap& polygon(const std::vector<Vec2>& points, Color color, float grow = 0);
    Bitmap& verticalGradient(Area area, Color top, Color bottom);
    Bitmap& horizontalGradient(Area area, Color left, Color right);
    /// Paints only inside the radius.
    Bitmap& radialGradient(Vec2 centre, float radius, Color inner, Color outer);
    /// Mottles the brightness by up to `strength` either way, in blotches about `cellSize` wide that tile over `area`.
    Bitmap& noise(Area area, float cellSize, float strength, std::uint32_t seed = 1);
    /// Lays another picture over this one, unscaled.
    Bitmap& stamp(const Bitmap& picture, int left, int top, Color tint = kWhite);
    /// Paints whatever the function gives for each pixel's centre.
    Bitmap& shade(Area area, const std::function<Color(Vec2 point)>& colorAt);
    /// Any shape within `bounds`, given as the distance in pixels from its edge, negative inside.
    Bitmap& shape(Area bounds, const std::function<float(Vec2 point)>& distanceAt, Color color);

private:
    void paintPixel(int x, int y, Color color);
    template <class ColorAt>
    Bitmap& paintEach(Area area, ColorAt colorAt);
    template <class DistanceAt>
    Bitmap& paintShape(Area bounds, DistanceAt distanceAt, Color color);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
    bool erasing_ = false;
};

/// Smooth noise, 0..1, with one blotch to a unit. It repeats every `period` units along each axis where that is above
/// 0.
float smoothNoise(Vec2 point, std::uint32_t seed = 1, glm::ivec2 period = {0, 0});

} // namespace brontar
