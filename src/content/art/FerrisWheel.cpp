/*
 * Builds a turning wheel in three layers: a fixed frame, a wheel placed in it at hub height, and
 * gondolas placed on the wheel's rim. The spinner turns the wheel and carries the gondolas round,
 * while each gondola undoes that turn every frame and so stays level. The meshes are made on the
 * first call and shared by later ones.
 */
#include "content/art/FerrisWheel.h"

#include "content/art/Cache.h"
#include "content/art/Spinner.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

constexpr int kGondolas = 12;
// The hub stands at 19 + 3 + 1 = 23, so the lowest hinge is at 4 and its gondola's floor passes 1
// above the root.
constexpr float kRadius = 19, kHubHeight = kRadius + kGondolaDrop + 1, kHalfDepth = 1.9f;
constexpr float kDegreesPerSecond = 8;

/// Keeps its object level with the wheel's frame while the wheel turns.
class Hanging : public Component {
public:
    // The conjugate of a unit quaternion is its inverse, so this cancels the parent's turn. It
    // must sit on a direct child of the turning object.
    void onFrame() override { object().setLocalRotation(glm::conjugate(object().parent()->localRotation())); }
};

// Index 0 is at the top and each step is 30 degrees. Index 12 comes back to the top, so callers
// can pass i + 1 without wrapping it.
Vec3 onRim(int index, float radius) { return aroundAxis(kForward, 360.0f * float(index) / kGondolas) * kUp * radius; }

Piece frame() {
    Modeller m;
    m.paint(kCream).block(kZero, {24, 0.3f, 11});
    m.bothSides([&] {
        for (float side : {-1.0f, 1.0f})
            m.paint(kCobalt).beam({10, 0, side * 4.6f}, {0, kHubHeight, side * 2.7f}, 0.9f);
    });
    m.paint(kSunflower).cylinder({0, kHubHeight, -3.2f}, {0, kHubHeight, 3.2f}, 1.8f, 10);
    return makePiece("FerrisWheel", m.build(), kCobalt);
}

Piece wheel() {
    Modeller m;
    const auto bar = [&](Vec3 from, Vec3 to, float radius) { m.cylinder(from, to, radius, 3, Caps::None); };
    for (int i = 0; i < kGondolas; ++i) {
        for (Vec3 side : {kForward * kHalfDepth, kForward * -kHalfDepth}) {
            m.lamp(kSnow);
            bar(side, side + onRim(i, kRadius), 0.22f);
            m.paint(kCherry).glow(0.5f);
            bar(side + onRim(i, kRadius), side + onRim(i + 1, kRadius), 0.42f);
            m.paint(kSunflower).glow(0.5f);
            bar(side + onRim(i, kRadius * 0.6f), side + onRim(i + 1, kRadius * 0.6f), 0.28f);
        }
        m.paint(kSnow);
        bar(onRim(i, kRadius) - kForward * kHalfDepth, onRim(i, kRadius) + kForward * kHalfDepth, 0.18f);
    }
    return makePiece("Wheel", m.build(), kCherry);
}

Piece gondola(Color color) {
    Modeller m;
    m.paint(color).lathe(kUp * -kGondolaDrop, {{0, -0.1f}, {1.2f, -0.1f}, {1.6f, 1}, {1.1f, 0}, {0, 0}}, 6, Caps::None);
    m.cone(kUp * -0.8f, kZero, 1.7f, 6);
    m.paint(kSnow);
    for (float z : {-1.25f, 1.25f}) m.cylinder({0, 0.9f - kGondolaDrop, z}, {0, -0.8f, z}, 0.08f, 3, Caps::None);
    Piece piece = makePiece("Gondola", m.build(), color);
    piece.drawDistance = 0;
    return piece;
}

} // namespace

FerrisWheelRig placeFerrisWheel(Object& parent, Pose localPose, float scale) {
    static const Piece frameArt = frame(), wheelArt = wheel();
    static Cache<int, Piece> gondolaArts;
    Object& root = place(parent, frameArt, localPose, scale);
    FerrisWheelRig rig{
        root, {2 * kRadius, kHubHeight + kRadius, frameArt.size.z}, place(root, wheelArt, {kUp * kHubHeight})};
    rig.wheel.add<Spinner>(kForward * kDegreesPerSecond);
    for (int i = 0; i < kGondolas; ++i) {
        // Gondolas i and i + 6, which hang opposite each other, share one colour and one mesh.
        const Piece& art = gondolaArts.get(i % 6, [&] { return gondola(cycle(kBrights, i % 6)); });
        rig.gondolas.emplace_back(place(rig.wheel, art, {onRim(i, kRadius)}))->add<Hanging>();
    }
    return rig;
}

} // namespace brontar::art
