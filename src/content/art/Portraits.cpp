#include "content/art/Portraits.h"

#include "content/art/Cache.h"
#include "content/art/Monsters.h"
#include "frame/Layers.h"
#include "platform/render/Camera.h"

namespace brontar::art {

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
    Camera& camera =
        studio.create("Camera").setPosition(subject + Vec3{-0.2f, 0.15f, -2} * kHeight).lookAt(subject).add<Camera>();
    camera.target = monsterPortrait(index);
    camera.still = true;
    camera.layers = layerMask(layers::kPortraits);
    camera.fieldOfView = 24;
    camera.nearClip = kHeight / 2;
    camera.farClip = 5 * kHeight;
    camera.shadows = camera.fog = false;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = blend(monsterProfile(index).glow, kWhite, 0.6f);
}

} // namespace brontar::art
