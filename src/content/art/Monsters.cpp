/*
 * Builds a monster from its species: a skeleton of objects, a skinned mesh sculpted on that
 * skeleton, and mounts for effects. Meshes and textures are made once and shared, while each
 * monster gets its own material, so that one can change its hide or light its veins without
 * touching the rest.
 */
#include "content/art/Monsters.h"

#include "content/art/Cache.h"
#include "content/art/figures/Species.h"
#include "platform/render/Bitmap.h"

namespace brontar::art {
namespace {

constexpr int kTextureSize = 128;

/// A texture whose hide part is painted from a noise value, 0..1, that joins up around a limb.
TexturePtr hideTexture(Color blank, int blotches, const std::function<Color(float noise)>& paint) {
    Bitmap picture(kTextureSize, kTextureSize, blank);
    // The painted strip runs slightly past the hide's upper edge; the remainder keeps the `blank`
    // colour.
    const float belowHide = Sculptor::kHideUv.high.y + 0.02f;
    picture.shade(picture.area().part(0, 0, 1, belowHide), [&](Vec2 point) {
        return paint(smoothNoise(point * float(blotches) / float(kTextureSize), 7, {blotches, 0}));
    });
    return picture.toTexture(Texture::Wrap::Repeat);
}

// Draws a line where the noise crosses 0.5: full strength within 0.015 of it, none from 0.06 away.
// Noise of 0.5375 gives one half.
float vein(float noise) { return 1 - fractionBetween(0.015f, 0.06f, std::abs(noise - 0.5f)); }

struct Textures {
    static constexpr int kDapples = 14, kVeins = 6;
    TexturePtr calm = hideTexture(
        kWhite, kDapples, [](float noise) { return kWhite.shaded(1 - 0.11f * fractionBetween(0.6f, 0.66f, noise)); });
    // Uses the same noise and cell count as `veins` below, so the glowing lines run exactly along
    // the dark cracks. Change both together.
    TexturePtr scorched = hideTexture(rgb(0xFFF0E4), kVeins,
                                      [](float noise) { return blend(rgb(0xFFB8B0), rgb(0x604030), vein(noise)); });
    TexturePtr veins =
        hideTexture(rgb(0x181818), kVeins, [](float noise) { return kWhite.shaded(0.1f + 0.9f * vein(noise)); });
};

MeshPtr meshOf(int index) {
    static Cache<int, MeshPtr> meshes;
    return meshes.get(index, [&] {
        Sculptor sculptor(species(index).body);
        species(index).sculpt(sculptor);
        return sculptor.build();
    });
}

} // namespace

const Species& species(int index) {
    // The order is the monster's index everywhere, for profile, mesh and body alike. A negative
    // index becomes a huge unsigned number, so `at` throws for it too.
    static const std::array<Species, kMonsterCount> all{brontarSpecies(), vombraSpecies(),  kalderokSpecies(),
                                                        sporgulSpecies(), rivetonSpecies(), rimetuskSpecies(),
                                                        gulpraSpecies()};
    return all.at(std::size_t(index));
}

const MonsterProfile& monsterProfile(int index) { return species(index).profile; }

Monster buildMonster(Object& parent, int index, float height) {
    static const Textures textures;
    const Species& kind = species(index);
    const Skeleton& body = kind.body;
    const MaterialPtr material = makeMaterial(kWhite, textures.calm);
    material->emissionTexture = textures.veins;
    material->emissionColor = kind.profile.glow;

    // Scaled at the root, so bones and mounts below keep measures in heights.
    Object& root = parent.create(kind.profile.name).setLocalScale(height);
    const std::vector<Ref<Object>> bones = body.assemble(root);
    // The mesh was sculpted on the same skeleton that made `bones`, which is what lets the two be
    // bound.
    auto& model = root.add<SkinnedModel>(meshOf(index), material);
    model.bind(bones);
    // The heart sits 40% of the way from chest to head.
    return {.root = root,
            .head = bones[kHead],
            .mouth = body.mount(bones, kHead, "Mouth", kind.mouth),
            .chest = body.mount(bones, kChest, "Heart", blend(body.chest, body.head, 0.4f)),
            .back = body.mount(bones, kChest, "Back", kind.back),
            .leftHand = bones[twinOf(kHand)],
            .rightHand = bones[kHand],
            .model = model,
            .rageTexture = textures.scorched};
}

} // namespace brontar::art
