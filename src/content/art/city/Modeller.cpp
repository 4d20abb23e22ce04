/*
 * Adds the shapes that many pieces share to a mesh under construction, and turns a finished mesh
 * into a piece. Region, tint and glow apply to the shapes that follow, so wear, paint, lamp or
 * neon has to come before the shape it is meant for. Shapes land in the builder's current space,
 * and truss, axle, cabin and at bracket their own changes with push and pop. Once the mesh is
 * built, makePiece measures it for the size and drawing distance.
 */
#include "content/art/city/Modeller.h"

#include "content/art/Cache.h"

namespace brontar::art {
namespace {

/// A piece is drawn out to this many times its own length, by when it is a few pixels.
constexpr float kDrawnLengths = 45;

// Chunks are kept for the whole run and shared by pieces of the same colour and shape. Alpha is
// not part of the key.
const MeshPtr& plainChunk(Color color, int shape) {
    static Cache<std::tuple<float, float, float, int>, MeshPtr> chunks;
    return chunks.get({color.r, color.g, color.b, shape}, [&] {
        Modeller m;
        addChunk(m.paint(color), shape);
        return m.build();
    });
}

} // namespace

Modeller& Modeller::wear(UvRegion region, Color tint) {
    uv(region).color(tint).glow(0);
    return *this;
}

Modeller& Modeller::neon(Color bright) {
    // Paint goes through wear, which sets the glow back to 0, so the glow has to be set after it.
    paint(bright).glow(1);
    return *this;
}

Modeller& Modeller::plate(Vec3 centre, Vec2 size, float yaw) {
    panel(centre, aroundAxis(kUp, yaw) * kRight * (-size.x / 2), kUp * (size.y / 2));
    return *this;
}

Modeller& Modeller::plates(Vec3 centre, Vec2 size, float gap, float yaw) {
    const Vec3 out = aroundAxis(kUp, yaw) * kForward * (gap / 2);
    return plate(centre + out, size, yaw).plate(centre - out, size, yaw + 180);
}

Modeller& Modeller::block(Vec3 base, Vec3 size, unsigned faces) {
    box(base + kUp * (size.y / 2), size, faces);
    return *this;
}

Modeller& Modeller::beam(Vec3 from, Vec3 to, float thickness) {
    // The radius reaches to a corner, which in a square lies its side over the square root of 2
    // from the middle: a thickness of 0.1 needs a radius of about 0.071.
    cylinder(from, to, thickness / std::sqrt(2.0f), 4, Caps::None);
    return *this;
}

Modeller& Modeller::post(Vec3 base, float radius, float height, int sides) {
    cylinder(base, base + kUp * height, radius, sides, Caps::End);
    return *this;
}

Modeller& Modeller::slab(const std::vector<Vec2>& sideView, float width, float centreX) {
    return at({centreX, 0, 0}, {0, -90, 0}, [&] { extrude(sideView, -width / 2, width / 2); });
}

Modeller& Modeller::sheet(std::vector<Vec3> outline) {
    polygon(outline);
    std::ranges::reverse(outline);
    polygon(outline);
    return *this;
}

Modeller& Modeller::truss(Vec3 from, Vec3 to, float width, int bays) {
    const float half = width / 2, bar = width * 0.14f, span = distance(from, to), bay = span / float(bays);
    // The mast is built upright from 0 to span and then turned onto its line, so the two ends must
    // differ and bays must be above 0.
    push().translate(from).rotate(rotationBetween(kUp, normalized(to - from)));
    around(4, [&](int) {
        cylinder({half, 0, half}, {half, span, half}, bar, 3, Caps::None);
        for (int i = 0; i < bays; ++i) {
            // Braces lean left and right by turns, so one starts at the edge where the last ended
            // and they form a zigzag.
            const float x = i % 2 ? half : -half, y = bay * float(i);
            sheet({{x, y, half}, {x, y + bar * 1.5f, half}, {-x, y + bay, half}, {-x, y + bay - bar * 1.5f, half}});
        }
    });
    pop();
    return *this;
}

Modeller& Modeller::axle(Vec3 centre, float radius, float width, int sides) {
    const Vec3 half = kRight * (width / 2);
    push();
    paint(palette::kCharcoal).cylinder(centre - half, centre + half, radius, sides, Caps::None);
    wear(Picture::Wheel).disc(centre + half, half, radius, sides).disc(centre - half, -half, radius, sides).pop();
    return *this;
}

Modeller& Modeller::cabin(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, float topShiftZ, Panes sides) {
    constexpr float kSill = 0.1f, kHeader = 0.88f, kPillar = 0.12f, kProud = 0.02f;
    taperedBox(base, baseSize, topSize, height, {0, topShiftZ}, kNoBottom).push();
    // Each pair of windows is the same shape again, a little larger one way and smaller the other.
    const auto glaze = [&](Vec2 growth, unsigned faces) {
        // Growth counts per side, hence the doubling. At a height of 1.5 the glass runs from 0.15
        // to 1.32, and the blends keep it on the slope of the walls.
        taperedBox(base + Vec3(0, height, topShiftZ) * kSill, blend(baseSize, topSize, kSill) + 2.0f * growth,
                   blend(baseSize, topSize, kHeader) + 2.0f * growth, height * (kHeader - kSill),
                   {0, topShiftZ * (kHeader - kSill)}, faces);
    };
    wear(Picture::Glazing, kOnePane);
    glaze({-kPillar, kProud}, kFrontFace | kBackFace);
    wear(Picture::Glazing, sides);
    glaze({kProud, -1.5f * kPillar}, kLeftFace | kRightFace);
    pop();
    return *this;
}

Modeller& Modeller::bothSides(const std::function<void()>& model) {
    const Mark start = mark();
    model();
    mirror(start);
    return *this;
}

Modeller& Modeller::around(int count, const std::function<void(int)>& model) {
    for (int i = 0; i < count; ++i) at(kZero, {0, 360.0f * float(i) / float(count), 0}, [&] { model(i); });
    return *this;
}

Modeller& Modeller::at(Vec3 position, Vec3 eulerDegrees, const std::function<void()>& model) {
    push().translate(position).rotate(fromEuler(eulerDegrees));
    model();
    pop();
    return *this;
}

void addChunk(Modeller& m, int shape) {
    switch (shape % 3) {
    case 0: m.taperedBox({0, -0.35f, 0}, {1, 0.9f}, {0.7f, 0.55f}, 0.7f, {0.1f, -0.1f}); break;
    case 1: m.extrude({{-0.55f, -0.4f}, {0.5f, -0.5f}, {0.3f, 0.5f}, {-0.35f, 0.25f}}, -0.25f, 0.25f); break;
    default: m.taperedBox({0, -0.4f, 0}, {0.9f, 1}, {0.5f, 0}, 0.85f, {-0.15f, 0.2f});
    }
}

Piece makePiece(std::string name, MeshPtr mesh, Color color) {
    const Bounds& bounds = mesh->bounds();
    // The size is symmetrical about the origin, so an off-centre mesh counts its longer side
    // twice: x from -1 to 3 gives 6. Height is taken from y = 0 and leaves out what lies below.
    const Vec3 reach = glm::max(bounds.high, -bounds.low);
    return {.name = std::move(name),
            .mesh = mesh,
            .size = {2 * reach.x, bounds.high.y, 2 * reach.z},
            .color = color,
            .debris = {plainChunk(color, 0), plainChunk(color.shaded(0.75f), 1), plainChunk(palette::kGunmetal, 2)},
            .drawDistance = length(bounds.size()) * kDrawnLengths};
}

Piece onFoot(Piece piece, float width) {
    piece.size.x = piece.size.z = width;
    return piece;
}

Piece partOf(const Piece& whole, std::string name, MeshPtr mesh) {
    // Size, colour and debris keep their defaults.
    return {.name = std::move(name), .mesh = std::move(mesh), .drawDistance = whole.drawDistance};
}

} // namespace brontar::art
