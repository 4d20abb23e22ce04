/*
 * Paints the sky as directions from the eye, pressed against the far end of the depth range so
 * that nearer things hide it. An opaque dome is flushed first, then stars, sun and clouds go into
 * one blended flush, where the order of adding is the order of layering. Nothing is kept between
 * frames: fixed random seeds and the view's time give each star and cloud its place again.
 */
#include "platform/render/passes/SkyPass.h"

#include "platform/render/passes/StockTextures.h"

namespace brontar {
namespace {

Vec3 towards(float yaw, float elevation) { return fromEuler(-elevation, yaw, 0) * kForward; }

void addDome(SpriteBatch& batch, const Look& look) {
    struct Ring {
        float elevation, zenithShare;
    };
    // It leaves the fog's colour slowly, so that far towers fade into it too.
    constexpr Ring kRings[]{{0, 0}, {3, 0.05f}, {9, 0.33f}, {18, 0.64f}, {35, 0.9f}, {90, 1}};
    constexpr int kSides = 14;
    // `side % kSides` brings the last side back to exactly the first corner, so the dome closes
    // without a crack.
    const auto corner = [&](int side, const Ring& ring) {
        const Color color = blend(look.fogColor, look.sky.zenith, ring.zenithShare).withAlpha(1);
        return SpriteBatch::Corner{towards(360.0f * float(side % kSides) / kSides, ring.elevation), {}, rgbaOf(color)};
    };
    for (std::size_t ring = 1; ring < std::size(kRings); ++ring)
        for (int side = 0; side < kSides; ++side)
            batch.add({corner(side, kRings[ring - 1]), corner(side, kRings[ring]), corner(side + 1, kRings[ring]),
                       corner(side + 1, kRings[ring - 1])});
}

void addOnDome(SpriteBatch& batch, const View& view, Vec3 direction, Vec2 half, Vec4 cell, Vec4 color) {
    // The test is made on a box halfway to `reach`, well clear of the near and far planes. With a
    // reach of 200, a half width of 0.2 becomes a box reaching 20 each way around a point 100 out.
    // It uses `half.x` on all axes, so `half.x` must be the larger half.
    if (!view.frustum.touches(view.eye + direction * view.reach * 0.5f, Vec3(half.x * view.reach * 0.5f))) return;
    const Quat turn = facing(direction);
    batch.add(direction, turn * kRight * half.x, turn * kUp * half.y, cell, color);
}

void addStars(SpriteBatch& batch, const View& view) {
    constexpr int kStars = 420;
    Random random(7);
    for (int star = 0; star < kStars; ++star) {
        // The product of two random shares is more often small than large, which crowds the stars
        // towards the horizon, between 4 and 84 degrees.
        const float yaw = random.range(0, 360), elevation = 4 + 80 * random.unit() * random.unit();
        const float twinkle = 0.75f + 0.25f * float(std::sin(view.time * 2 + star));
        // Below 14 degrees stars dim with height: at 7 degrees half the brightness is left.
        const float brightness = view.look.sky.stars * twinkle * clamp01(elevation / 14);
        // The size is drawn from `random` even for a star out of view, so turning the camera does
        // not shift the later ones.
        addOnDome(batch, view, towards(yaw, elevation), Vec2(random.range(0.002f, 0.0045f)), atlasCell(Sprite::Glow),
                  premultiplied(kWhite.withAlpha(brightness), 1));
    }
}

void addSun(SpriteBatch& batch, const View& view) {
    addOnDome(batch, view, -view.sunDirection, Vec2(0.2f), atlasCell(Sprite::Glow),
              premultiplied(view.look.sunColor.withAlpha(0.7f), 1));
    addOnDome(batch, view, -view.sunDirection, Vec2(0.045f), atlasCell(Sprite::Disc), rgbaOf(rgb(0xFFFBE8)));
}

void addClouds(SpriteBatch& batch, const View& view) {
    constexpr int kClouds = 26;
    constexpr float kGoldenAngle = 137.5f;
    Random random(3);
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        // Squaring keeps many clouds low: cloud 13 of 26 has a share of 0.5 and stands at 13.5
        // degrees, not halfway up. Higher clouds also drift faster and are larger.
        const float share = float(cloud) / kClouds, elevation = 4.5f + 36 * share * share;
        const double degreesPerSecond = 0.1 + 0.25 * share;
        // The remainder is taken in double and only then narrowed, so the drift stays smooth when
        // `time` has grown large.
        const float yaw = float(std::fmod(float(cloud) * kGoldenAngle + view.time * degreesPerSecond, 360));
        const float half = (0.1f + 0.1f * share) * random.range(0.8f, 1.3f);
        const Color color = view.look.sky.clouds;
        addOnDome(batch, view, towards(yaw, elevation), {half, half * 0.42f}, cloudCell(cloud),
                  premultiplied(color.withAlpha(color.a * blend(0.65f, 0.95f, share * 2))));
    }
}

} // namespace

void drawSky(SpriteBatch& batch, const View& view) {
    // Without perspective, w comes from the translation column alone. Clearing that column below
    // would leave w at 0.
    if (view.camera.orthographic) return;
    // Positions are directions from the eye, and all lie just short of the far clip.
    Mat4 toClip = view.toClip;
    toClip[3] = Vec4(0);
    // Making z a fixed share of w gives every point the same depth after the division, just under
    // 1, whatever its direction.
    for (int column = 0; column < 3; ++column) toClip[column].z = toClip[column].w * 0.9999995f;

    addDome(batch, view.look);
    batch.flush(view, toClip, SpriteBatch::Kind::Plain);
    if (view.look.sky.stars > 0) addStars(batch, view);
    addSun(batch, view);
    if (view.look.sky.clouds.a > 0) addClouds(batch, view);
    batch.flush(view, toClip);
}

} // namespace brontar
