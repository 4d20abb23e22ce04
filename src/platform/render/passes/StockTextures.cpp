/*
 * Computes the renderer's own textures pixel by pixel, each once, at its first request, and keeps
 * them for the rest of the run. For the atlas, spriteAtlas() finds the cell of a pixel, turns the
 * pixel into a point in that cell and asks paintSprite() or cloud() for a Texel, which paint()
 * stores as bytes. The cell functions give the matching texture coordinates, so painting and
 * lookup must agree on the grid.
 */
#include "platform/render/passes/StockTextures.h"

#include <array>
#include <span>

namespace brontar {
namespace {

// Clouds start right after Disc, so Disc must stay the last sprite. The grid has 4 by 4 cells, and
// sprites and clouds together must fit in those 16.
constexpr int kCellsAcross = 4, kCellPixels = 128, kFirstCloudCell = int(Sprite::Disc) + 1;

// Brightness is not yet multiplied by alpha here; paint() does that. A shape that gives only alpha
// is white.
struct Texel {
    float alpha;
    float brightness = 1;
};

/// 0 at `from`, 1 at `to`.
float ramp(float from, float to, float value) { return smoothStep(fractionBetween(from, to, value)); }

struct Lobe {
    Vec2 centre;
    float radius;
};

/// Balls that overlap, each lit from above.
Texel billow(Vec2 at, std::span<const Lobe> lobes, float softness, float shadeDepth) {
    Texel texel{0, 1 - shadeDepth};
    for (const Lobe& lobe : lobes) {
        const Vec2 offset = at - lobe.centre;
        // The ramp runs backwards: 0 at the lobe's edge, 1 once `softness` inside it.
        const float cover = ramp(lobe.radius, lobe.radius - softness, length(offset));
        const float light = 1 - shadeDepth * ramp(0.35f, 1.45f, length(offset / lobe.radius - Vec2(-0.2f, 0.5f)));
        // Each lobe is laid over the earlier ones. Two covers of 0.5 give an alpha of 0.75, and
        // the second then supplies 0.5 / 0.75, or two thirds, of the brightness. Testing `cover`
        // avoids dividing 0 by 0 where nothing has been painted yet.
        texel.alpha += cover * (1 - texel.alpha);
        if (cover > 0) texel.brightness = blend(texel.brightness, light, cover / texel.alpha);
    }
    return texel;
}

Texel puff(Vec2 at) {
    static const Lobe kLobes[]{{{0.05f, 0.48f}, 0.5f},   {{-0.48f, 0.2f}, 0.48f}, {{0.52f, 0.12f}, 0.46f},
                               {{-0.32f, -0.44f}, 0.5f}, {{0.34f, -0.42f}, 0.5f}, {{0, 0}, 0.58f}};
    return billow(at, kLobes, 0.14f, 0.24f);
}

/// A tongue: round below, drawn out to a wavering tip.
Texel flame(Vec2 at) {
    const float height = at.y * 0.5f + 0.5f;
    // The width is 0 at both ends and greatest, about 0.75, some 0.3 of the way up. The sideways
    // sway below grows with height, so the foot stays in place.
    const float halfWidth = 2.05f * std::sqrt(height) * std::pow(1 - height, 1.15f);
    const float inside = halfWidth - std::abs(at.x - 0.17f * height * std::sin(height * 7.5f));
    return {ramp(0, 0.2f, inside), 0.8f + 0.2f * ramp(0.1f, 0.5f, inside)};
}

Texel swirl(Vec2 at) {
    // The angle is multiplied by a whole number, 3, so the three arms meet without a seam where
    // atan2 jumps from pi to -pi. Adding the radius bends them.
    const float radius = length(at), arms = std::sin(std::atan2(at.y, at.x) * 3 + radius * 9);
    return {ramp(-0.2f, 0.9f, arms) * ramp(1, 0.7f, radius) * ramp(0, 0.3f, radius)};
}

/// `at` runs from -1 to 1, y up.
Texel paintSprite(Sprite sprite, Vec2 at) {
    const float radius = length(at);
    const Vec2 side = glm::abs(at);
    switch (sprite) {
    case Sprite::Glow: return {ramp(1, 0, radius)};
    case Sprite::Puff: return puff(at);
    case Sprite::Flame: return flame(at);
    case Sprite::Spark: return {ramp(1, 0.45f, radius)};
    case Sprite::Star:
        // The sum of roots makes four points: solid out to 0.72 along an axis, but only to x = y =
        // 0.18 on the diagonal. A soft glow fills the middle.
        return {std::max(ramp(1.1f, 0.85f, std::sqrt(side.x) + std::sqrt(side.y)), ramp(0.5f, 0, radius))};
    case Sprite::Ring: return {ramp(0.98f, 0.92f, radius) * ramp(0.6f, 0.92f, radius)};
    case Sprite::Square: return {ramp(0.9f, 0.84f, std::max(side.x, side.y * 1.5f))};
    case Sprite::Shard:
        // The largest of several slanted distances is the overlap of half planes, which gives a
        // shape with straight edges. The last line shades one facet darker.
        return {
            ramp(0.85f, 0.8f,
                 std::max({at.x + at.y * 0.7f, at.y * 0.6f - at.x * 1.2f, -at.y * 1.2f - at.x * 0.3f, side.x, side.y})),
            at.x * 0.5f > at.y ? 0.72f : 1};
    case Sprite::Swirl: return swirl(at);
    case Sprite::Beam: return {ramp(1, 0.1f, side.x)};
    case Sprite::Band: return {ramp(1, 0.85f, side.x)};
    case Sprite::Disc: return {ramp(0.98f, 0.93f, radius)};
    }
    return {0};
}

/// A heap on a level base, in a cell that is drawn twice as wide as it is high.
Texel cloud(int kind, Vec2 at) {
    constexpr int kLobeCount = 7;
    constexpr float kBase = -0.62f;
    // The seed depends on `kind` alone, so each kind has its own shape and keeps it from run to
    // run.
    Random random(std::uint64_t(kind) * 977 + 5);
    std::array<Lobe, kLobeCount> lobes;
    for (int i = 0; i < kLobeCount; ++i) {
        // Lobes go outwards by turns: about 0, 0.48, -0.48, 0.96, -0.96, 1.44, -1.44. The outer
        // ones are smaller and sit deeper in the base, and none reaches past 1.95, which is inside
        // the cell's rim at 1.96.
        const float x = float((i + 1) / 2) * (i % 2 ? 0.48f : -0.48f) + random.range(-0.1f, 0.1f);
        const float radius = (0.76f - 0.25f * std::abs(x)) * random.range(0.72f, 1.08f);
        lobes[std::size_t(i)] = {{x, kBase + radius * (1.0f - 0.38f * std::abs(x))}, radius};
    }
    const Texel heap = billow({at.x * 2, at.y}, lobes, 0.07f, 0.05f);
    return {heap.alpha * ramp(kBase, kBase + 0.14f, at.y), heap.brightness * (0.93f + 0.07f * ramp(kBase, 0, at.y))};
}

Texture paint(int size, const std::function<Texel(int x, int y)>& texelAt) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Texel texel = texelAt(x, y);
            // An alpha of 0.5 with a brightness of 0.8 is stored as grey 102 and alpha 127. Only
            // the grey is clamped, so alpha must already lie in 0..1.
            const auto grey = std::uint8_t(clamp01(texel.brightness * texel.alpha) * 255);
            rgba.insert(rgba.end(), {grey, grey, grey, std::uint8_t(texel.alpha * 255)});
        }
    return Texture(size, size, std::move(rgba));
}

Vec4 cellAt(int index) {
    // Index 5 is column 1, row 1, and so 0.25, 0.25, 0.5, 0.5.
    const Vec2 corner(index % kCellsAcross, index / kCellsAcross);
    return Vec4(corner, corner + 1.0f) / float(kCellsAcross);
}

} // namespace

const Texture& spriteAtlas() {
    static const Texture atlas = [] {
        Texture painted = paint(kCellsAcross * kCellPixels, [](int x, int y) {
            const int cell = y / kCellPixels * kCellsAcross + x / kCellPixels;
            // The half pixel samples each pixel at its centre, so a cell runs evenly from -0.992
            // to 0.992. The next line turns y up, as the shapes expect.
            const Vec2 down = (Vec2(x % kCellPixels, y % kCellPixels) + 0.5f) * (2.0f / kCellPixels) - 1.0f;
            const Vec2 at(down.x, -down.y);
            // A clear rim keeps neighbours from bleeding into each other.
            if (std::max(std::abs(at.x), std::abs(at.y)) > 0.98f) return Texel{0};
            return cell < kFirstCloudCell ? paintSprite(Sprite(cell), at) : cloud(cell - kFirstCloudCell, at);
        });
        painted.wrap = Texture::Wrap::Clamp;
        // Smaller levels would average pixels across the rims and mix neighbouring cells.
        painted.mipmaps = false;
        return painted;
    }();
    return atlas;
}

Vec4 atlasCell(Sprite sprite) { return cellAt(int(sprite)); }

// Kinds past the last start again: with 4 kinds, 5 gives the cloud of 1. `kind` must not be
// negative.
Vec4 cloudCell(int kind) { return cellAt(kFirstCloudCell + kind % kCloudKinds); }

const Texture& rippleTexture() {
    constexpr int kSize = 128;
    static const Texture ripples = paint(kSize, [](int x, int y) {
        // Whole numbers of waves across and down, and a phase.
        static const Vec3 kWaves[]{{1, 3, 0.1f},  {-2, 5, 0.7f}, {3, 4, 0.4f},
                                   {-1, 7, 0.9f}, {5, -2, 0.3f}, {4, 9, 0.6f}};
        float height = 0;
        // Whole waves end where they began, so opposite edges meet. Six waves can reach 6 either
        // way, which takes the brightness slightly outside 0..1, and paint() clamps it.
        for (const Vec3& wave : kWaves) height += std::sin(dot(wave, Vec3(Vec2(x, y) / float(kSize), 1)) * 2 * kPi);
        return Texel{1, 0.5f + height * 0.09f};
    });
    return ripples;
}

} // namespace brontar
