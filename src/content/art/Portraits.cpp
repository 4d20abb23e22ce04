/*
 * Builds small studios thousands of metres down, each with one subject and a camera that draws it
 * to a texture. Both builders put their subject on the portrait layer, then share one camera
 * helper. A monster's texture is cached by index, so a screen and a studio may ask for it in
 * either order, whereas a vehicle's is new on each call and goes back to the caller.
 */
#include "content/art/Portraits.h"

#include "content/art/Cache.h"
#include "content/art/Monsters.h"
#include "frame/Layers.h"
#include "platform/render/Camera.h"

namespace brontar::art {
namespace {

void addStillCamera(Object& studio, Vec3 subject, Vec3 fromSubject, TexturePtr picture, Color background) {
    Camera& camera = studio.create("Camera").setPosition(subject + fromSubject).lookAt(subject).add<Camera>();
    camera.target = std::move(picture);
    camera.still = true;
    camera.layers = layerMask(layers::kPortraits);
    camera.fieldOfView = 24;
    // Clipping follows the viewing distance. A monster is seen from about 4 m, which gives 1 m to
    // 10 m, so the next studio, 20 m along, stays out of its picture.
    camera.nearClip = length(fromSubject) / 4;
    camera.farClip = length(fromSubject) * 2.5f;
    camera.shadows = camera.fog = false;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = background;
}

} // namespace

const TexturePtr& monsterPortrait(int index) {
    constexpr int kSidePixels = 384;
    static Cache<int, TexturePtr> portraits;
    return portraits.get(index, [] { return Texture::target(kSidePixels, kSidePixels); });
}

void addPortraitStudio(Object& parent, int index) {
    constexpr float kHeight = 2, kDepth = 3000, kSpacing = 20;
    Object& studio = parent.create("PortraitStudio", {kSpacing * float(index), -kDepth, 0});
    const Monster sitter = buildMonster(studio, index, kHeight);
    sitter.root->setLocalEuler({0, 205, 0});
    studio.setLayerWithChildren(layers::kPortraits);

    const Vec3 subject = blend(sitter.head->position(), studio.position() + kUp * kHeight * 0.6f, 0.5f);
    addStillCamera(studio, subject, Vec3{-0.2f, 0.15f, -2} * kHeight, monsterPortrait(index),
                   blend(monsterProfile(index).glow, kWhite, 0.6f));
}

TexturePtr addPortraitStudio(Object& parent, const Piece& piece) {
    constexpr float kDepth = 3100, kSpacing = 100;
    // The count is read before the new studio joins, so the first stands at x 0 and the next at
    // 100.
    Object& studio = parent.create("PortraitStudio", {kSpacing * float(parent.childCount()), -kDepth, 0});
    place(studio, {.name = piece.name, .mesh = piece.mesh}, {kZero, aroundAxis(kUp, 130)});
    studio.setLayerWithChildren(layers::kPortraits);
    TexturePtr portrait = Texture::target(256, 208);
    addStillCamera(studio, studio.position() + kUp * piece.size.y * 0.42f, Vec3{0, 0.8f, -2.1f} * length(piece.size),
                   portrait, rgb(0xD8ECFA));
    return portrait;
}

} // namespace brontar::art
