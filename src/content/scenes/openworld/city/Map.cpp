/*
 * Paints the town as seen from above into a square bitmap, north up, and hands it out as a
 * texture. Later strokes cover earlier ones: asphalt, then the blocks, then the plot's outlines in
 * the order they were marked, then the edges. The plot therefore has to be fully dressed before
 * this runs, or what is put down later will not show.
 */
#include "content/art/Palette.h"
#include "content/scenes/openworld/city/Parts.h"
#include "platform/render/Bitmap.h"

namespace brontar::openworld::city {
namespace {

using namespace art::palette;
using art::Ground;

constexpr int kPixels = 1024;
constexpr float kPixelsPerMetre = kPixels / (2 * layout::kHalfSize);

// Rows count downwards, hence the minus on z. The city's middle lands on (512, 512) and its
// north-east corner on (1024, 0).
Vec2 pixelOf(Vec3 point) { return Vec2(point.x, -point.z) * kPixelsPerMetre + kPixels / 2.0f; }

Bitmap::Area areaOf(Vec3 centre, Vec2 size) {
    const Vec2 extent = size * kPixelsPerMetre, corner = pixelOf(centre) - extent / 2.0f;
    return {corner.x, corner.y, extent.x, extent.y};
}

Color colorOf(Ground ground) {
    switch (ground) {
    case Ground::Park: return kLeaf;
    case Ground::Gardens:
    case Ground::Field:
    case Ground::Airfield: return kGrass;
    case Ground::Plaza: return kPeach;
    case Ground::Paved: return kPavement;
    default: return kConcrete.shaded(0.9f);
    }
}

void paintBlock(Bitmap& map, const art::Streets::Block& block) {
    const Bitmap::Area area = areaOf(block.centre, block.size);
    map.roundedRectangle(area, 4, kSnow).rectangle(area.inset(2.5f), colorOf(block.ground));
    // Shares of the block, from its top left: the asphalt strip takes 0.18 to 0.34 of the height,
    // and its white line is centred on 0.26.
    if (block.ground == Ground::Airfield)
        map.rectangle(area.inset(2.5f).part(0, 0.5f, 1, 0.5f), colorOf(Ground::Tarmac))
            .rectangle(area.part(0.02f, 0.18f, 0.96f, 0.16f), kAsphalt)
            .rectangle(area.part(0.08f, 0.255f, 0.84f, 0.01f), kSnow);
    if (block.ground == Ground::Park)
        map.rectangle(areaOf(block.centre, {block.size.x, 3}), kSand)
            .rectangle(areaOf(block.centre, {3, block.size.y}), kSand)
            .circle(area.centre(), 8, kSand);
}

void paintOutline(Bitmap& map, const Plot::Outline& outline) {
    constexpr float kEdgedFromMetres = 5;
    std::vector<Vec2> corners;
    // In order round the rectangle, or the polygon would cross itself.
    for (const Vec3& corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}})
        corners.push_back(pixelOf(outline.pose.position + outline.pose.rotation * (corner * outline.size / 2.0f)));
    // Goes down first, so that the fill leaves only its rim.
    if (outline.size.y > kEdgedFromMetres) map.polygon(corners, outline.color.shaded(0.6f), 1);
    map.polygon(corners, outline.color);
}

} // namespace

TexturePtr paintMap(const art::Streets& streets, const Plot& plot) {
    Bitmap map(kPixels, kPixels, kAsphalt);
    for (const art::Streets::Block& block : streets.blocks) paintBlock(map, block);
    for (const Plot::Outline& outline : plot.outlines()) paintOutline(map, outline);
    // A view that reaches past the edge repeats it, and so shows the country and the sea.
    const float edge = layout::kPavementWidth * kPixelsPerMetre, far = kPixels - edge;
    map.rectangle({0, 0, kPixels, edge}, kPine)
        .rectangle({0, 0, edge, kPixels}, kPine)
        .rectangle({far, 0, edge, kPixels}, kPine);
    // Last, so that the water takes both lower corners from the pines.
    return map.rectangle({0, far, kPixels, edge}, kWater).toTexture();
}

} // namespace brontar::openworld::city
