/*
 * Builds each tree twice from the same kind, colour and variant: a full mesh for close by and a
 * coarser one for further off. The full mesh is what makePiece measures. Trunks and crowns are
 * shared by several kinds, with the far flag or smaller facet counts making the simpler version.
 * Any change of outline has to be made to both, or the tree will visibly jump as one replaces the
 * other.
 */
#include "content/art/city/Modeller.h"
#include "content/art/city/PropDesigns.h"

namespace brontar::art::design {
namespace {

using namespace palette;

constexpr float kTrunkWidth = 1, kFarFrom = 85, kDrawDistance = 240;

/// A lumpy ball of leaves, lighter towards the top.
void addCrown(Modeller& m, Vec3 centre, Vec3 radii, Color color, int sides, int bands, int variant) {
    // Marks where the crown begins, so that the edit leaves the trunk alone.
    const auto start = m.mark();
    // So few facets would look like a crate, so they are hidden.
    m.paint(color)
        .smooth(sides < 5 || bands < 3)
        .ellipsoid(centre, radii, sides, bands)
        .edit(start, [&](Vertex& vertex) {
            const Vec3 out = vertex.position - centre;
            // The noise depends on the position, so vertices at the same spot move together and
            // the surface doesn't tear. The variant changes the lumps.
            const float lump = smoothNoise(Vec2(out.x + out.y, out.z - out.y) * 3.0f, std::uint32_t(variant));
            vertex.position = centre + out * (0.88f + 0.3f * lump);
            // The blend runs from 0 at the bottom through 0.5 at the centre to 1 at the top, using
            // the height before the lumps were added.
            vertex.color = blend(color.shaded(0.88f), blend(color, kLemon, 0.28f), out.y / radii.y / 2 + 0.5f);
        });
}

void addTrunk(Modeller& m, float height, bool far) {
    // The far trunk runs to a point and has three sides.
    m.paint(kBark).tube({{kZero, 0.42f}, {kUp * height, far ? 0 : 0.25f}}, far ? 3 : 4, Caps::None);
}

void addPine(Modeller& m, Color color, bool far) {
    addTrunk(m, 2.5f, far);
    if (far) m.paint(color).cone(kUp * 1.4f, kUp * 8.6f, 2.5f, 5, Caps::None);
    else
        for (float tier = 0; tier < 3; ++tier)
            m.paint(color.shaded(0.9f + 0.12f * tier))
                .cone(kUp * (1.5f + 2 * tier), kUp * (5.6f + 1.6f * tier), 2.6f - 0.55f * tier, 6,
                      tier == 0 ? Caps::Start : Caps::None);
}

void addPalm(Modeller& m, Color color, bool far) {
    const Vec3 top(0.9f, 6.8f, 0);
    m.paint(kWood).tube({{kZero, 0.4f}, {{0.15f, 3.5f, 0}, 0.28f}, {top, 0.22f}}, far ? 3 : 4, Caps::None);
    m.at(top, kZero, [&] {
        m.around(far ? 5 : 6, [&](int i) {
            const Vec3 left(-0.75f, 0.7f, 1.7f), right(0.75f, 0.7f, 1.7f), tip(0, -0.7f, 3.7f);
            m.paint(color.shaded(i % 2 ? 1 : 1.15f));
            // Far leaves show from one side, which halves their triangles.
            if (far) m.triangle(kZero, left, right).triangle(left, tip, right);
            else m.sheet({kZero, left, right}).sheet({left, tip, right});
        });
    });
}

MeshPtr model(Tree kind, Color color, int variant, bool far) {
    Modeller m;
    // Set before any shape, and the same for both meshes. Variants 0 to 3 are scaled by 0.9, 1.11,
    // 1.04 and 0.97.
    m.rotate(0, 47.0f * float(variant), 0).scale(0.9f + 0.07f * float(variant * 3 % 4));
    switch (kind) {
    case Tree::Pine: addPine(m, color, far); break;
    case Tree::Palm: addPalm(m, color, far); break;
    case Tree::Bush: addCrown(m, kUp * 0.6f, {1.2f, 0.9f, 1.2f}, color, 5, far ? 2 : 3, variant); break;
    case Tree::Poplar:
        addTrunk(m, 3, far);
        addCrown(m, kUp * 5.2f, {1.7f, 3.6f, 1.7f}, color, far ? 3 : 5, far ? 3 : 4, variant);
        break;
    case Tree::Oak:
    case Tree::Blossom:
        addTrunk(m, 3.5f, far);
        addCrown(m, kUp * 4.8f, {2.6f, 2.3f, 2.6f}, color, far ? 4 : 6, far ? 3 : 4, variant);
    }
    return m.build();
}

Color leafColor(Tree kind, int variant) {
    if (kind == Tree::Blossom)
        return cycle(std::array{rgb(0xFF9FBE), rgb(0xFFB040), rgb(0xFFC4D6), rgb(0xF2793A)}, variant);
    return blend(kind == Tree::Pine ? kPine : kLeaf, kLime, 0.14f * float(variant % 4));
}

} // namespace

Piece tree(Tree kind, int variant) {
    const Color color = leafColor(kind, variant);
    Piece piece = makePiece("Tree", model(kind, color, variant, false), color);
    piece.farMesh = model(kind, color, variant, true);
    piece.farFrom = kFarFrom;
    piece.drawDistance = std::min(piece.drawDistance, kDrawDistance);
    // A bush has leaves down to the ground and keeps its full width; the rest collide by the
    // trunk.
    return kind == Tree::Bush ? piece : onFoot(piece, kTrunkWidth);
}

} // namespace brontar::art::design
