/*
 * Puts pieces on objects with the shared city material, and derives a burnt wreck from a piece's
 * mesh. Wrecks are made on first request and kept per mesh.
 */
#include "content/art/Piece.h"

#include "content/art/Cache.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

constexpr float kWreckHeightShare = 0.6f;
constexpr Color kSoot = rgb(0x4A4442);

MeshPtr crumpled(const Piece& piece) {
    // A piece of 10 by 10 by 40 gets a dent measure of 3.5 and dents about 8.5 wide. No side may
    // be zero if the piece is to be wrecked, since the height is divided by below.
    const float dent = std::min({piece.size.x, piece.size.y, piece.size.z}) * 0.35f;
    const float dentWidth = length(piece.size) / 5;
    const Vec2 plain = picture(Picture::Plain).low;
    Modeller m;
    m.append(*piece.mesh).edit({}, [&](Vertex& vertex) {
        // Going by place alone keeps the corners of neighbouring faces together.
        const Vec3 p = vertex.position / dentWidth;
        const auto noise = [&](std::uint32_t seed) { return smoothNoise({p.x + p.y, p.z - p.y}, seed) - 0.5f; };
        // Zero at the ground and full from half the height up, so the foot stays in place. It must
        // be read before the next line lowers the vertex.
        const float raised = clamp01(2 * vertex.position.y / piece.size.y);
        vertex.position.y *= kWreckHeightShare;
        vertex.position += Vec3(noise(1), noise(2), noise(3)) * (dent * raised);
        vertex.color = blend(vertex.color, kSoot, 0.7f + noise(4) * 0.6f);
        vertex.glow = 0;
        // Without its pictures it has no lamps or windows to light up at night.
        if (vertex.uv != plain) vertex.color = kSoot.shaded(0.6f);
        // Must come after the test above, which needs the old coordinates.
        vertex.uv = plain;
    });
    return m.build();
}

} // namespace

const MaterialPtr& cityMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr made = makeMaterial(kWhite, atlasTexture());
        made->emissive = made->emitsOnlyAtNight = true;
        made->emissionTexture = atlasNightTexture();
        return made;
    }();
    return material;
}

Model& addModel(Object& object, const Piece& piece, const MaterialPtr& material) {
    const float scale = object.scale().y;
    Model& model = object.add<Model>(piece.mesh, material);
    // A distance of 0 stays 0 at any scale, and so still means no limit.
    model.drawDistance = piece.drawDistance * scale;
    if (piece.farMesh) model.addFarMesh(piece.farFrom * scale, piece.farMesh);
    return model;
}

Object& place(Object& parent, const Piece& piece, Pose localPose, float scale) {
    Object& object = parent.create(piece.name).setLocalPose(localPose).setLocalScale(scale);
    addModel(object, piece);
    return object;
}

const Piece& wreckOf(const Piece& piece) {
    // Holding the mesh keeps its address from being used again.
    static Cache<MeshPtr, Piece> wrecks;
    // Pieces that share a mesh share one wreck, named after whichever was wrecked first.
    return wrecks.get(piece.mesh, [&] { return makePiece(piece.name + "Wreck", crumpled(piece), kSoot); });
}

} // namespace brontar::art
