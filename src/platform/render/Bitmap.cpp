/*
 * Paints shapes into an array of RGBA bytes, and reads and writes that array as picture files.
 * Most brushes describe themselves as a signed distance from their edge, which paintShape turns
 * into coverage; others give a colour for each pixel straight to paintEach. Both end in
 * paintPixel, which blends or erases according to a flag that lasts from call to call. Noise goes
 * round this path and rewrites pixels directly.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace brontar {
namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
std::uint8_t toByte(float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); }

Bitmap::Area around(Vec2 centre, Vec2 reach) {
    return {centre.x - reach.x, centre.y - reach.y, 2 * reach.x, 2 * reach.y};
}

Bitmap::Area around(const std::vector<Vec2>& points, float margin) {
    // Needs at least one point; the callers return early when there are none.
    Vec2 low = points.front(), high = low;
    for (Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return around((low + high) / 2.0f, (high - low) / 2.0f + margin);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor under the divisor covers a segment of no length, where t becomes 0 and the
    // distance is to `from`. For (2, 3) and a segment from (0, 0) to (10, 0), t is 0.2 and the
    // distance 3.
    const float t = clamp01(dot(point - from, along) / std::max(dot(along, along), 1e-9f));
    return distance(point, from + along * t);
}

float distanceToPolygon(Vec2 point, const std::vector<Vec2>& outline) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last point closes the outline.
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        nearest = std::min(nearest, distanceToSegment(point, from, to));
        // Counts the edges that cross the row to the right of the point; an odd number means
        // inside. As one comparison serves both ends, a corner lying on the row is not counted
        // twice, and a level edge never reaches the division. In a square from (0, 0) to (4, 4),
        // the point (1, 2) crosses only the right edge, so the result is -1.
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// How much of the pixel centred on `centre` lies between `start` and `start + extent`.
float overlap(float centre, float start, float extent) {
    // A start of 2.25 and an extent of 3 cover 0.75 of the pixel centred on 2.5. A pixel wholly
    // outside comes out negative and is clamped to 0.
    return clamp01(std::min(centre + 0.5f, start + extent) - std::max(centre - 0.5f, start));
}

float latticeValue(glm::ivec2 cell, std::uint32_t seed, glm::ivec2 period) {
    // The second remainder brings negative cells into range: with a period of 4, cell -1 becomes
    // 3.
    for (int axis : {0, 1})
        if (period[axis] > 0) cell[axis] = (cell[axis] % period[axis] + period[axis]) % period[axis];
    // Unsigned arithmetic is needed here, since the products are meant to wrap.
    std::uint32_t hash = std::uint32_t(cell.x) * 0x9E3779B1u + std::uint32_t(cell.y) * 0x7FEB352Du + seed * 0x846CA68Bu;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    return float(hash >> 16) / 0xFFFF;
}

} // namespace

float smoothNoise(Vec2 point, std::uint32_t seed, glm::ivec2 period) {
    // Floor, unlike a cast, also rounds down below zero, so the fractions stay within 0 to 1. With
    // a period of 4, the cell that starts at 3 blends towards corner 4, which wraps to 0, and so
    // the pattern joins up.
    const Vec2 corner = glm::floor(point);
    const auto at = [&](int x, int y) { return latticeValue(glm::ivec2(corner) + glm::ivec2(x, y), seed, period); };
    const float across = smoothStep(point.x - corner.x), down = smoothStep(point.y - corner.y);
    return blend(blend(at(0, 0), at(1, 0), across), blend(at(0, 1), at(1, 1), across), down);
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> fileBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), int(fileBytes.size()));
    if (!stream) return {};
    // Pictures come from the web, so the library's many other decoders are kept away from them.
    const Surface loaded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                         : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                             : nullptr,
                         SDL_FreeSurface);
    // The loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(stream);
    if (!loaded) return {};
    const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    // Rows are copied one by one because SDL may pad them, making its pitch larger than the pixels
    // need.
    const std::ptrdiff_t rowBytes = surface->w * kBytesPerPixel;
    for (std::ptrdiff_t y = 0; y < surface->h; ++y)
        std::memcpy(bitmap.rgba_.data() + y * rowBytes, static_cast<char*>(surface->pixels) + y * surface->pitch,
                    std::size_t(rowBytes));
    return bitmap;
}

// A negative size becomes 0. The buffer's size is worked out from the members, so they must stay
// declared ahead of it, and in size_t, so that large pictures do not overflow int.
Bitmap::Bitmap(int width, int height, Color background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      rgba_(std::size_t(width_) * std::size_t(height_) * kBytesPerPixel) {
    const std::uint8_t bytes[] = {toByte(background.r), toByte(background.g), toByte(background.b),
                                  toByte(background.a)};
    for (std::size_t at = 0; at < rgba_.size(); at += kBytesPerPixel) std::memcpy(&rgba_[at], bytes, kBytesPerPixel);
}

Color Bitmap::pixel(int x, int y) const {
    // With no pixels the upper bound of a clamp could be -1, below its lower bound.
    if (rgba_.empty()) return kClear;
    const int index = std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1);
    const std::uint8_t* bytes = &rgba_[std::size_t(index) * kBytesPerPixel];
    return Color{float(bytes[0]), float(bytes[1]), float(bytes[2]), float(bytes[3])} * (1.0f / 255);
}

void Bitmap::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* bytes = &rgba_[std::size_t(y * width_ + x) * kBytesPerPixel];
    for (float channel : {color.r, color.g, color.b, color.a}) *bytes++ = toByte(channel);
}

TexturePtr Bitmap::toTexture(Texture::Wrap wrap) const {
    auto texture = std::make_shared<Texture>(width_, height_, rgba_);
    texture->wrap = wrap;
    return texture;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them. SDL asks for a pointer to mutable
    // data, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                                             32, width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

// Stays in force for later shapes until it is set back. Erasing uses just the alpha of a shape's
// colour.
Bitmap& Bitmap::setErasing(bool erasing) {
    erasing_ = erasing;
    return *this;
}

void Bitmap::paintPixel(int x, int y, Color color) {
    if (color.a <= 0) return;
    if (color.a >= 1 && !erasing_) return setPixel(x, y, color);
    const Color under = pixel(x, y);
    // The share of the old paint that still shows. Half-opaque paint over alpha 0.5 leaves 0.25
    // showing, so the new alpha is 0.75 and the new colour weighs two thirds. Over a clear pixel
    // it weighs 1, so the hidden colour beneath does not bleed in. The divisor is above 0 because
    // clear paint has already returned.
    const float showing = under.a * (1 - clamp01(color.a));
    if (erasing_) setPixel(x, y, under.withAlpha(showing));
    else setPixel(x, y, blend(under, color, color.a / (color.a + showing)).withAlpha(color.a + showing));
}

template <class ColorAt>
Bitmap& Bitmap::paintEach(Area area, ColorAt colorAt) {
    // Rounds outwards to take in pixels that are partly covered, then clips to the picture, so an
    // area wholly outside paints nothing.
    const int left = std::max(int(std::floor(area.x)), 0), top = std::max(int(std::floor(area.y)), 0);
    const int right = std::min(int(std::ceil(area.x + area.width)), width_);
    const int bottom = std::min(int(std::ceil(area.y + area.height)), height_);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) paintPixel(x, y, colorAt(Vec2(x, y) + 0.5f));
    return *this;
}

template <class DistanceAt>
Bitmap& Bitmap::paintShape(Area bounds, DistanceAt distanceAt, Color color) {
    // Coverage falls from 1 to 0 across one pixel centred on the edge: a distance of -0.5 is full,
    // 0 is half, 0.5 is none. The bounds grow by a pixel so that this soft rim is not cut off.
    return paintEach(bounds.inset(-1),
                     [&](Vec2 p) { return color.withAlpha(color.a * clamp01(0.5f - distanceAt(p))); });
}

Bitmap& Bitmap::shade(Area area, const std::function<Color(Vec2)>& colorAt) { return paintEach(area, colorAt); }

Bitmap& Bitmap::shape(Area bounds, const std::function<float(Vec2)>& distanceAt, Color color) {
    return paintShape(bounds, distanceAt, color);
}

Bitmap& Bitmap::rectangle(Area area, Color color) {
    // Multiplying the covered width by the covered height gives the exact area, so fractional
    // edges come out right.
    return paintEach(area, [&](Vec2 p) {
        return color.withAlpha(color.a * overlap(p.x, area.x, area.width) * overlap(p.y, area.y, area.height));
    });
}

Bitmap& Bitmap::roundedRectangle(Area area, float radius, Color color) {
    const Vec2 half = Vec2(area.width, area.height) / 2.0f;
    // A radius too large for the area is cut to half its shorter side, which gives round ends.
    radius = std::min({radius, half.x, half.y});
    const auto distanceAt = [&](Vec2 p) {
        // Measures from an inner box, shrunk by the radius. At the centre of a 10 by 6 area with
        // radius 2, `beyond` is (-3, -1) and the result is -3, the distance to the nearest side.
        const Vec2 beyond = glm::abs(p - area.centre()) - half + radius;
        return length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    return paintShape(area, distanceAt, color);
}

Bitmap& Bitmap::circle(Vec2 centre, float radius, Color color) {
    const auto distanceAt = [&](Vec2 p) { return distance(p, centre) - radius; };
    return paintShape(around(centre, Vec2(radius)), distanceAt, color);
}

Bitmap& Bitmap::ellipse(Vec2 centre, Vec2 radii, Color color) {
    if (radii.x <= 0 || radii.y <= 0) return *this;
    const auto distanceAt = [&](Vec2 p) {
        // An estimate of the distance, exact along the axes: for radii 4 and 2, the point 5 to the
        // right has level 1.25 and slope 0.3125, which gives 1. At the centre the slope is 0, so
        // the smaller radius is used instead.
        const float level = length((p - centre) / radii), slope = length((p - centre) / (radii * radii));
        return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
    };
    return paintShape(around(centre, radii), distanceAt, color);
}

Bitmap& Bitmap::ring(Vec2 centre, float radius, float thickness, Color color) {
    // The radius runs along the middle of the band: radius 10 and thickness 4 paint from 8 to 12.
    const auto distanceAt = [&](Vec2 p) { return std::abs(distance(p, centre) - radius) - thickness / 2; };
    return paintShape(around(centre, Vec2(radius + thickness / 2)), distanceAt, color);
}

Bitmap& Bitmap::line(Vec2 from, Vec2 to, float thickness, Color color) {
    return polyline({from, to}, thickness, color);
}

Bitmap& Bitmap::polyline(const std::vector<Vec2>& points, float thickness, Color color) {
    if (points.empty()) return *this;
    const auto distanceAt = [&](Vec2 p) {
        // Starting from the first point lets a single point paint a dot. All segments share one
        // distance, so translucent paint does not darken where they meet.
        float nearest = distance(p, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, points[i - 1], points[i]));
        return nearest - thickness / 2;
    };
    return paintShape(around(points, thickness / 2), distanceAt, color);
}

Bitmap& Bitmap::polygon(const std::vector<Vec2>& points, Color color, float grow) {
    if (points.empty()) return *this;
    const auto distanceAt = [&](Vec2 p) { return distanceToPolygon(p, points) - grow; };
    // A negative `grow` shrinks the shape, but the bounds are left at the outline.
    return paintShape(around(points, std::max(grow, 0.0f)), distanceAt, color);
}

Bitmap& Bitmap::verticalGradient(Area area, Color top, Color bottom) {
    // Sampled at pixel centres, so four rows from a whole y blend by 0.125, 0.375, 0.625 and
    // 0.875, and neither end colour appears unmixed.
    return paintEach(area, [&](Vec2 p) { return blend(top, bottom, (p.y - area.y) / area.height); });
}

Bitmap& Bitmap::horizontalGradient(Area area, Color left, Color right) {
    return paintEach(area, [&](Vec2 p) { return blend(left, right, (p.x - area.x) / area.width); });
}

Bitmap& Bitmap::radialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    // The extra pixel leaves room for the soft rim, where coverage fades out around the radius.
    return paintEach(around(centre, Vec2(radius + 1)), [&](Vec2 p) {
        const float away = distance(p, centre);
        const Color color = blend(inner, outer, away / radius);
        return color.withAlpha(color.a * clamp01(radius - away + 0.5f));
    });
}

Bitmap& Bitmap::noise(Area area, float cellSize, float strength, std::uint32_t seed) {
    // A whole number of cells, at least one, is what lets the pattern tile: 100 pixels at a cell
    // size of 30 give 3 cells of about 33.
    const Vec2 size(area.width, area.height), cells = glm::max(glm::round(size / cellSize), 1.0f);
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x) {
            const float value = smoothNoise((Vec2(x, y) - Vec2(area.x, area.y)) / size * cells, seed, cells);
            // A strength of 0.2 scales brightness by 0.8 to 1.2. Writing the pixel directly means
            // that erasing has no effect here, and parts outside the picture are ignored by
            // setPixel.
            setPixel(x, y, pixel(x, y).shaded(1 + strength * (2 * value - 1)));
        }
    return *this;
}

Bitmap& Bitmap::stamp(const Bitmap& picture, int left, int top, Color tint) {
    // Clipping keeps p at or above 0, so the cast recovers the pixel's own column and row. The
    // tint's alpha fades the whole stamp.
    return paintEach({float(left), float(top), float(picture.width_), float(picture.height_)},
                     [&](Vec2 p) { return picture.pixel(int(p.x) - left, int(p.y) - top) * tint; });
}

} // namespace brontar
