/*
 * Lays a textured quad over each sloping end of a tank's two tracks, four in one model. The
 * painted links are shared, but each call makes its own material, so one tank's treads can roll
 * without moving another's.
 */
#include "content/art/Tracks.h"

#include "content/art/Palette.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::art {
namespace {

TexturePtr paintLinks() {
    constexpr int kPixels = 32, kLinks = 4;
    constexpr float kPitch = float(kPixels) / kLinks;
    Bitmap links(kPixels, kPixels, palette::kCharcoal);
    // Each link takes 8 pixels, half steel and half gap, so the picture repeats without a seam.
    for (int link = 0; link < kLinks; ++link)
        links.rectangle({2, float(link) * kPitch, kPixels - 4, kPitch / 2}, palette::kSteel);
    return links.toTexture(Texture::Wrap::Repeat);
}

} // namespace

Model& addTreads(Object& tank, Vec3 size) {
    static const TexturePtr links = paintLinks();
    constexpr float kClearOfTheTrack = 0.02f;
    const float end = size.z / 2 - kMudguardRim + kClearOfTheTrack;
    const float middle = size.x / 2 - kMudguardRim - kTrackWidth / 2;
    const Vec3 half = kRight * kTrackWidth / 2.0f;
    MeshBuilder treads;
    for (const float x : {-middle, middle}) {
        const auto addEnd = [&](Vec3 from, Vec3 to) { treads.quad(from - half, to - half, to + half, from + half); };
        // Up at the rear and down at the front, as a track moves when it rolls forwards, so that
        // one offset drives both ends and both quads face outwards.
        addEnd({x, 0, kTrackOverhang - end}, {x, kTrackHeight, -end});
        addEnd({x, kTrackHeight, end}, {x, 0, end - kTrackOverhang});
    }
    Model& model = tank.create("Treads").add<Model>(treads.build(), makeMaterial(kWhite, links));
    model.castsShadow = false;
    return model;
}

} // namespace brontar::art
