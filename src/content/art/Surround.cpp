/*
 * Models the land around a rectangular town as a closed ring of slices, each spanned between two
 * neighbouring spokes. The spokes are laid out first, along the sides and round the corners. Each
 * slice then samples heights along its two spokes and merges facets, trees, skyline and barrier
 * into one mesh. A height depends on the spoke, the reach and the seed alone, so slices that share
 * a spoke meet without cracks. Sheets of water follow, one for each side that faces the sea.
 */
#include "content/art/Surround.h"

#include "content/art/Buildings.h"
#include "content/art/Cache.h"
#include "content/art/Props.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

/// The land is a fan of spokes that run out from the town's edge, with a point at each of these distances in metres.
constexpr std::array kReaches{0.0f, 16.0f, 45.0f, 80.0f, 120.0f, 165.0f, 215.0f, 275.0f, 350.0f, 450.0f, 3000.0f};
constexpr float kSpokeSpacing = 48;
constexpr int kSpokesPerCorner = 5;
constexpr float kHillHeight = 105;

struct Spoke {
    Vec3 foot, outward;
    /// How much of each the land here is; the rest is hills.
    float sea = 0, skyline = 0;
};

Spoke spokeOf(Vec3 foot, Vec3 outward, Beyond beyond) {
    return {foot, outward, float(beyond == Beyond::Sea), float(beyond == Beyond::Skyline)};
}

/// Clockwise from the north-west corner.
std::vector<Spoke> layOutSpokes(Vec2 size, const std::array<Beyond, 4>& sides) {
    std::vector<Spoke> spokes;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = aroundAxis(kUp, 90.0f * float(side));
        // A side of 400 m gets nine gaps of 44.4 m and so ten spokes, with one at each corner.
        const float length = size[side % 2], reach = size[1 - side % 2] / 2, count = std::ceil(length / kSpokeSpacing);
        for (float i = 0; i <= count; ++i)
            spokes.push_back(
                spokeOf(turn * Vec3(length * (i / count - 0.5f), 0, reach), turn * kForward, cycle(sides, side)));
        // `last` is a copy, because adding to the vector may move its elements.
        const Spoke last = spokes.back(), next = spokeOf(kZero, kZero, cycle(sides, side + 1));
        // The steps at 0 and 90 degrees are the last spoke of this side and the first of the next,
        // so four remain, 18 degrees apart, all on one foot.
        for (int i = 1; i < kSpokesPerCorner; ++i) {
            const float t = float(i) / kSpokesPerCorner;
            spokes.push_back({last.foot, aroundAxis(kUp, 90 * t) * last.outward,
                              blend(last.sea, next.sea, smoothStep(t)), blend(last.skyline, next.skyline, t)});
        }
    }
    return spokes;
}

Vec3 landPoint(const Spoke& spoke, float reach, std::uint32_t seed) {
    const Vec3 point = spoke.foot + spoke.outward * reach;
    const Vec2 place(point.x, point.z);
    const float rough = 0.75f * smoothNoise(place / 150.0f, seed) + 0.25f * smoothNoise(place / 45.0f, seed + 1);
    // Hills begin 16 m out in open country but 170 m out behind a skyline, beyond its farthest row
    // of buildings at 135 m, give or take 6.
    const float start = blend(16.0f, 170.0f, spoke.skyline);
    const float hill =
        smoothStep(fractionBetween(start, start + 230, reach)) * kHillHeight * (0.12f + rough * rough * 1.3f);
    // At a roughness of 0.5 the bottom falls 5 cm a metre, passes the sea's level 30 m out and
    // levels off at a depth of 12 m.
    const float seabed = -std::min(reach * (0.03f + 0.04f * rough), 12.0f);
    return point + kUp * blend(hill, seabed, smoothStep(spoke.sea));
}

Color landColor(Vec3 middle, float sea, Random& random) {
    const Color green = blend(kGrass, kPine, middle.y / kHillHeight + random.range(-0.05f, 0.15f));
    if (sea > 0.5f && middle.y < 1.5f) return kSand.shaded(random.range(0.96f, 1));
    return middle.y > kHillHeight * 0.8f ? blend(green, kRock, 0.7f) : green;
}

void addFacet(Modeller& m, Vec3 a, Vec3 b, Vec3 c, float sea, bool wooded, Random& random) {
    // Wholly under the surface of the sea, so it would not be seen. A facet that crosses the
    // surface is kept whole.
    if (std::max({a.y, b.y, c.y}) < -kSeaDepth) return;
    m.paint(landColor((a + b + c) / 3.0f, sea, random)).triangle(a, b, c);
    for (int tree = 0; wooded && tree < 2; ++tree) {
        const Vec3 spot = blend(blend(a, b, random.unit()), c, random.range(0.05f, 0.7f));
        // Palms keep to the dry sand, a little way down from the sea wall.
        const bool noRoom = spot.y < -kSeaDepth / 2 || (sea == 1 && spot.y > -kSeaDepth / 10);
        // Noise with a fixed seed gathers the trees into groves and leaves clearings. The test
        // comes before `push`, so skipping a tree leaves the transforms balanced.
        if (noRoom || smoothNoise(Vec2(spot.x, spot.z) / 70.0f, 9) < 0.45f) continue;
        const Tree kind = sea > 0.5f && spot.y < 1 ? Tree::Palm : random.chance(0.8f) ? Tree::Pine : Tree::Poplar;
        m.push().translate(spot).rotate(0, random.range(0, 360), 0).scale(random.range(1.2f, 2));
        m.append(*treeArt(kind, random.below(4)).farMesh).pop();
    }
}

void addSkyline(Modeller& m, const Spoke& from, const Spoke& to, Random& random) {
    static constexpr std::pair<float, BuildingKind> kRows[] = {
        {62, BuildingKind::Block}, {95, BuildingKind::Office}, {135, BuildingKind::Tower}};
    for (auto [reach, kind] : kRows) {
        const Vec3 spot =
            blend(from.foot, to.foot, random.range(0.25f, 0.75f)) + from.outward * (reach + random.range(-6, 6));
        m.push().translate(spot).rotate(facing(-from.outward)).scale(random.range(1.2f, 1.6f));
        m.append(*buildingArt(kind, random.below(kBuildingVariants)).farMesh).pop();
    }
}

/// A sea wall, a striped road block or a hedge, to suit what lies behind it.
void addBarrier(Modeller& m, const Spoke& from, const Spoke& to) {
    // An even number keeps the two colours alternating from one slice to the next.
    constexpr int kLengths = 4;
    const float length = distance(from.foot, to.foot) / kLengths;
    for (int i = 0; i < kLengths; ++i) {
        // The box is 1.6 m deep at its base, so moving it out by 0.8 m puts its inner face on the
        // rectangle's edge.
        const Vec3 base = blend(from.foot, to.foot, (float(i) + 0.5f) / kLengths) + from.outward * 0.8f - kUp * 0.2f;
        m.at(base, {0, yawOf(from.outward), 0}, [&] {
            if (from.sea > 0) m.paint(i % 2 ? kSnow : kPowderBlue);
            else if (from.skyline > 0) m.wear(Picture::Hazard, 1);
            else m.paint(blend(kLeaf, kPine, i % 2 ? 0.3f : 0.6f));
            m.taperedBox(kZero, {length, 1.6f}, {length, 0.9f}, from.sea > 0 ? 1.4f : 2.4f, {0, 0},
                         kFrontFace | kBackFace | kTopFace);
        });
    }
}

MeshPtr modelSlice(const Spoke& from, const Spoke& to, const SurroundPlan& plan, Random& random) {
    constexpr float kWoodsUpTo = 170;
    const auto seed = std::uint32_t(plan.seed);
    const float sea = (from.sea + to.sea) / 2;
    Modeller m;
    for (std::size_t i = 0; i + 1 < kReaches.size(); ++i) {
        const Vec3 a = landPoint(from, kReaches[i], seed), b = landPoint(from, kReaches[i + 1], seed);
        const Vec3 c = landPoint(to, kReaches[i + 1], seed), d = landPoint(to, kReaches[i], seed);
        // Woods stop at 165 m, or at 45 m before a skyline. The first band stays bare except on a
        // side by the sea, where both spokes hold exactly 1 and so does their mean.
        const bool wooded = kReaches[i + 1] < (from.skyline > 0.5f ? 50 : kWoodsUpTo) && (i > 0 || sea == 1);
        addFacet(m, a, b, c, sea, wooded, random);
        addFacet(m, a, c, d, sea, wooded, random);
    }
    // Round a corner the spokes share one foot, so there is no edge to build along.
    if (distance(from.foot, to.foot) > 1) {
        if (from.skyline > 0) addSkyline(m, from, to, random);
        if (plan.barrier) addBarrier(m, from, to);
    }
    return m.build();
}

} // namespace

Object& addSurround(Object& parent, const SurroundPlan& plan) {
    Object& root = parent.create("Surround").setLocalScale(plan.scale);
    // The size arrives with the scale applied, and the root will apply it again.
    const Vec2 size = plan.size / plan.scale;
    const std::array sides{plan.north, plan.east, plan.south, plan.west};
    const std::vector<Spoke> spokes = layOutSpokes(size, sides);
    Random random(plan.seed);
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const MeshPtr slice = modelSlice(spokes[i], spokes[(i + 1) % spokes.size()], plan, random);
        root.create("Land").add<Model>(slice, cityMaterial()).castsShadow = false;
    }
    for (int side = 0; side < 4; ++side) {
        if (cycle(sides, side) != Beyond::Sea) continue;
        const Vec3 outward = aroundAxis(kUp, 90.0f * float(side)) * kForward;
        const int across = 1 - side % 2;
        Vec2 extent = size + 2 * kReaches.back();
        extent[across] = kReaches.back();
        // For a 400 m town the sheet starts at the edge, 200 m out, and has its middle 1700 m out.
        // Sideways it runs 3000 m past both corners.
        addWater(root, outward * ((size[across] + kReaches.back()) / 2) - kUp * kSeaDepth, extent, root.scale().y);
    }
    return root;
}

Object& addWater(Object& parent, Vec3 centre, Vec2 size, float scale) {
    static Cache<float, MaterialPtr> materials;
    // The ripple size belongs to the material, so each scale needs one of its own, which all water
    // of that scale shares.
    const MaterialPtr& material = materials.get(scale, [&] {
        MaterialPtr made = makeMaterial(kWater);
        made->water = true;
        made->rippleSize *= scale;
        return made;
    });
    Object& water = parent.create("Water", centre);
    water.add<Model>(MeshBuilder().ground(kZero, size).build(), material).castsShadow = false;
    return water;
}

} // namespace brontar::art
