/*
 * Models industrial, harbour and camp scenery out of simple solids. Each public function fills a
 * Modeller of its own with a chain of shape calls, builds it, and passes the result to makePiece
 * with a name and a main colour. Paint or a worn picture stays in force for the shapes that
 * follow, so the order of calls decides what gets which colour. Helpers draw into the caller's
 * Modeller and share that state. Where a variant number is used, it picks colours, and on the
 * cargo ship also the height of the container stacks.
 */
#include "content/art/city/Modeller.h"
#include "content/art/city/PropDesigns.h"

namespace brontar::art::design {

using namespace palette;

namespace {

// Callers pass indices beyond the sixth entry, such as slot 8 on the cargo ship, and rely on
// `cycle` to bring them back into range.
constexpr std::array kFreightColors{kCherry, kCobalt, kOrange, kTeal, kSunflower, kSnow};
// The cargo ship takes its tier height from `y`, but its spacing of 3.0 across and 7.4 along is
// typed in by hand. A wider or longer container would close those gaps of 0.2 and 0.4.
constexpr Vec3 kContainerSize{2.8f, 2.8f, 7};

void addContainer(Modeller& m, Vec3 base, int variant) {
    m.wear(Picture::Ribs, 0, cycle(kFreightColors, variant)).block(base, kContainerSize);
}

/// A round tower from (radius, height) pairs, whose bands take turns between two colours.
void addBanded(Modeller& m, Vec3 base, const std::vector<Vec2>& profile, Color first, Color second, int sides) {
    std::vector<TubePoint> path;
    // `path.size()` is read before the push, so it is the index of the new point: points 0, 2, 4
    // take the first colour and 1, 3, 5 the second. A closing radius of 0 is how a profile shuts
    // its own end, as the tube gets no caps.
    for (Vec2 point : profile) path.push_back({base + kUp * point.y, point.x, 1, path.size() % 2 ? second : first});
    m.paint(kWhite).tube(path, sides, Caps::None);
}

void addLegs(Modeller& m, float footSpread, float topSpread, float height, float thickness) {
    // One corner leg is described and repeated at four quarter turns. The legs take whatever paint
    // is in force, so callers set it in the argument.
    m.around(4, [&](int) { m.beam({footSpread, 0, footSpread}, {topSpread, height, topSpread}, thickness); });
}

void addHook(Modeller& m, Vec3 from, float drop) {
    m.paint(kCharcoal).cylinder(from, from - kUp * drop, 0.12f, 3, Caps::None);
    m.wear(Picture::Hazard).box(from - kUp * drop, {1.2f, 0.8f, 1.2f});
}

/// Pointed at the bow, with a painted boot top and a wooden deck at `size.y`.
void addHull(Modeller& m, Vec3 size, Color color, Color deck) {
    // Fullness narrows the width in full but the length only by half: at 0.7 the ring is 70% as
    // wide and 85% as long, so the sides slope in more than the ends.
    const auto ring = [&](float y, float fullness, Color paint) {
        const float x = size.x / 2 * fullness, z = size.z / 2 * (0.5f + fullness / 2);
        // Nine corners run from the bow point at +z down one side, across the flat stern and back
        // up the other. Every ring must list them in this same order, since the loft joins corner
        // to corner.
        return LoftRing{{{0, y, z},
                         {x * 0.7f, y, z * 0.7f},
                         {x, y, z * 0.25f},
                         {x, y, -z * 0.8f},
                         {x * 0.7f, y, -z},
                         {-x * 0.7f, y, -z},
                         {-x, y, -z * 0.8f},
                         {-x, y, z * 0.25f},
                         {-x * 0.7f, y, z * 0.7f}},
                        paint};
    };
    // For a size.y of 4 the rings lie at -1.2, 3 and 4, so the hull reaches below the zero level.
    // Only the last ring, the deck, is closed.
    m.paint(kWhite).loft({ring(-size.y * 0.3f, 0.7f, color), ring(size.y * 0.75f, 0.97f, kSnow), ring(size.y, 1, deck)},
                         Caps::End);
}

} // namespace

Piece container(int variant) {
    Modeller m;
    addContainer(m, kZero, variant);
    return makePiece("Container", m.build(), cycle(kFreightColors, variant));
}

Piece crates(int variant) {
    const Color color = variant % 2 ? kOlive : kWood;
    Modeller m;
    m.wear(Picture::Planks, 0, color).block({-0.85f, 0, 0}, Vec3(1.6f)).block({0.85f, 0, 0.1f}, Vec3(1.5f));
    // The lower crates are 1.6 and 1.5 high, so a base at 1.55 sinks slightly into one and clears
    // the other by as little. The planks set above still apply here.
    m.at(kUp * 1.55f, {0, 25, 0}, [&] { m.block(kZero, Vec3(1.4f)); });
    return makePiece("Crates", m.build(), color);
}

Piece barrels(int variant) {
    Modeller m;
    m.around(3, [&](int i) {
        // Whole-number division makes `i / 2` 0, 0, 1: two barrels share a colour and the third
        // takes the next one.
        m.paint(cycle(kFreightColors, variant + i / 2)).post(kForward * 0.6f, 0.5f, 1.3f, 6);
        // The radius of 0.52 keeps the band just outside the barrel's 0.5; at an equal radius the
        // two surfaces would flicker.
        m.paint(kSnow).cylinder({0, 0.5f, 0.6f}, {0, 0.8f, 0.6f}, 0.52f, 6, Caps::None);
    });
    return makePiece("Barrels", m.build(), cycle(kFreightColors, variant));
}

Piece oilTank(int variant) {
    Modeller m;
    // Taking the variant modulo 4 stops short of kSnow, the last freight colour, which would
    // vanish against the snow-coloured tank.
    addBanded(m, kZero, {{7, 0}, {7, 5.2f}, {7, 7}, {7, 8.4f}}, kSnow, cycle(kFreightColors, variant % 4), 12);
    m.paint(kSteel).cone(kUp * 8.4f, kUp * 9.8f, 7, 12, Caps::None);
    m.paint(kGunmetal).post(kUp * 9.4f, 0.8f, 0.9f, 5);
    // At z = 7.2 the pipe climbs just outside the wall of radius 7, then bends in over the roof.
    m.paint(kSunflower).tube({{{0, 0, 7.2f}, 0.35f}, {{0, 8.8f, 7.2f}, 0.35f}, {{0, 10, 0.6f}, 0.35f}}, 4, Caps::None);
    return makePiece("OilTank", m.build(), kSnow);
}

Piece gasSphere(int variant) {
    const Color color = variant % 2 ? kMint : kSnow;
    Modeller m;
    // Smoothing is switched off again at once so that the shapes below keep their flat facets.
    m.paint(color).smooth().sphere(kUp * 6.5f, 5, 10, 6).smooth(false);
    m.paint(kCherry).cylinder(kUp * 6.1f, kUp * 6.9f, 5.15f, 10, Caps::None);
    m.post(kUp * 11.2f, 0.8f, 0.9f, 5);
    // The leg tops at (3.5, 3.5) are 4.95 from the axis, just inside the sphere's radius of 5 near
    // its middle, so they meet it without poking through.
    addLegs(m.paint(kGunmetal), 3.8f, 3.5f, 6.3f, 0.5f);
    return makePiece("GasSphere", m.build(), color);
}

Piece refineryColumn(int variant) {
    Modeller m;
    m.paint(kConcrete).block(kZero, {9, 0.6f, 7});
    addBanded(m, {-2, 0, 0}, {{2, 0}, {2, 8}, {2, 9.5f}, {1.6f, 17}, {1.6f, 18.5f}, {1.6f, 22}, {0, 23}}, kSteel,
              cycle(kFreightColors, variant * 2), 7);
    addBanded(m, {2.6f, 0, 0}, {{1.4f, 0}, {1.4f, 12}, {0, 13}}, kSnow, kSnow, 6);
    // These heights match rings of the tall column's profile, so the platforms sit on its colour
    // changes.
    for (float y : {8.0f, 17.0f}) m.paint(kGunmetal).cylinder({-2, y, 0}, {-2, y + 0.3f, 0}, 2.9f, 7);
    m.paint(kSunflower).tube({{{2.6f, 12.5f, 0}, 0.4f}, {{2.6f, 15.5f, 0}, 0.4f}, {{-1, 16, 0}, 0.4f}}, 4, Caps::None);
    m.neon(kFlame).ellipsoid({-2, 24, 0}, {0.6f, 1.4f, 0.6f}, 4, 2);
    return makePiece("RefineryColumn", m.build(), kSteel);
}

Piece waterTower(int variant) {
    const Color color = variant % 2 ? kCoral : kPowderBlue;
    Modeller m;
    // The leg tops end inside the tank: 2.83 from the axis its underside is at about 12.1, below
    // their 12.5. The central pipe likewise ends at 12, above the tank's lowest point at 11.
    addLegs(m.paint(kSnow), 3.2f, 2, 12.5f, 0.45f);
    m.beam(kZero, kUp * 12.0f, 0.7f);
    addBanded(m, kZero, {{0, 11}, {4, 12.6f}, {4, 14.2f}, {4, 15.6f}, {4, 17}, {0, 19}}, color, kSnow, 9);
    return makePiece("WaterTower", m.build(), color);
}

Piece dockCrane(int variant) {
    const Color color = cycle(std::array{kCherry, kCobalt, kOrange}, variant);
    Modeller m;
    // Only the +x half is described. The last beam ends at x = 0, where it meets its mirror image
    // to form the apex that the stays below hang from.
    m.bothSides([&] {
        m.paint(kGunmetal).block({4.5f, 0, 0}, {1.4f, 1.2f, 11});
        m.paint(color).beam({4.5f, 1, 4.5f}, {2, 17, 3}, 0.9f).beam({4.5f, 1, -4.5f}, {2, 17, -3}, 0.9f);
        m.beam({3.3f, 9, 3.8f}, {3.3f, 9, -3.8f}, 0.6f).beam({1.5f, 18, 0}, {0, 26, 0}, 0.5f);
    });
    m.paint(color).box({0, 17.4f, 0}, {5.4f, 1, 7.4f});
    m.truss({0, 18.8f, -9}, {0, 18.8f, 19}, 1.8f, 8);
    m.paint(kSnow).box({0, 19.6f, -7}, {4, 3.2f, 5});
    m.cabin({0, 14.8f, 4.6f}, {2.2f, 2.2f}, {2.6f, 2.8f}, 2.2f);
    for (float z : {-8.0f, 16.0f}) m.cylinder({0, 26, 0}, {0, 19.7f, z}, 0.18f, 3, Caps::None);
    addHook(m, {0, 18, 14}, 7);
    // 10.4 equals the width across both feet, (4.5 + 0.7) * 2, so it has to change along with
    // them. The boom reaches much further.
    return onFoot(makePiece("DockCrane", m.build(), color), 10.4f);
}

Piece towerCrane(int) {
    Modeller m;
    m.paint(kConcrete).block(kZero, {5, 1.2f, 5}).box({0, 27.4f, -7}, {2.2f, 2.8f, 3});
    m.paint(kSunflower).truss(kUp, kUp * 28.0f, 2.2f, 8).truss({0, 28.6f, -8}, {0, 28.6f, 22}, 1.4f, 9);
    m.cone(kUp * 28.0f, kUp * 34.0f, 1.4f, 4, Caps::None);
    m.paint(kGunmetal);
    for (float z : {-7.0f, 16.0f}) m.cylinder({0, 33.8f, 0}, {0, 29.3f, z}, 0.14f, 3, Caps::None);
    m.paint(kSnow).cabin({1.8f, 25.6f, 0.8f}, {1.8f, 2.2f}, {1.8f, 2.6f}, 2.2f);
    addHook(m, {0, 28, 17}, 10);
    // The 5 repeats the width of the concrete base, not the reach of the jib.
    return onFoot(makePiece("TowerCrane", m.build(), kSunflower), 5);
}

Piece lighthouse(int) {
    Modeller m;
    m.paint(kRock).lathe(kZero, {{5, 0}, {3.8f, 1.5f}}, 7, Caps::End);
    addBanded(m, kZero, {{3, 1.5f}, {2.7f, 5.5f}, {2.4f, 9.5f}, {2.1f, 13.5f}, {1.9f, 17}}, kSnow, kCherry, 8);
    m.paint(kGunmetal).cylinder(kUp * 17.0f, kUp * 17.6f, 2.8f, 8);
    // The lamp starts on top of the gallery at 17.6 and is 2.2 high, so it ends at 19.8, exactly
    // where the roof begins.
    m.neon(kLemon).post(kUp * 17.6f, 1.4f, 2.2f);
    m.paint(kCherry).cone(kUp * 19.8f, kUp * 22.0f, 2.1f, 8);
    // Centred at 2.7 and 2.4 high, the door starts at 1.5, level with the top of the rock.
    m.wear(Picture::Door, 1).plate({0, 2.7f, 2.85f}, {1.3f, 2.4f});
    return makePiece("Lighthouse", m.build(), kCherry);
}

Piece sailboat(int variant) {
    const Color color = cycle(kBrights, variant);
    Modeller m;
    addHull(m, {3.2f, 1.1f, 9}, color, kWood);
    m.paint(kSnow).cabin({0, 1.1f, -0.6f}, {2, 3.2f}, {1.7f, 2.4f}, 0.7f).beam({0, 1, 0.9f}, {0, 11, 0.9f}, 0.16f);
    // Each sail is a single triangle with one corner moved sideways, which sets it at an angle to
    // the hull.
    m.sheet({{0, 2.4f, 0.8f}, {0, 10.8f, 0.8f}, {0.8f, 2.4f, -3.8f}});
    m.paint(cycle(kBrights, variant + 2)).sheet({{0, 1.4f, 4.3f}, {0, 9.6f, 1}, {0.9f, 1.9f, 1.1f}});
    return makePiece("Sailboat", m.build(), color);
}

Piece tugboat(int variant) {
    const Color color = cycle(kBrights, variant);
    Modeller m;
    addHull(m, {5, 1.7f, 13}, color, kWood);
    m.paint(kSnow)
        .cabin({0, 1.7f, 0}, {3.4f, 6}, {3.3f, 5.8f}, 1.5f, 0, kManyPanes)
        .cabin({0, 3.2f, 1.3f}, {2.6f, 2.6f}, {2.8f, 3}, 1.6f);
    m.paint(color).box({0, 4.9f, 1.3f}, {3.2f, 0.25f, 3.4f});
    // The last ring lies at 2.9, below the rim at 3, so the funnel's top dips inwards like an
    // opening.
    addBanded(m, {0, 3.2f, -1.7f}, {{0.8f, 0}, {0.75f, 2.2f}, {0.7f, 3}, {0, 2.9f}}, kSunflower, kCharcoal, 6);
    for (float z : {-3.5f, -1.2f, 1.1f}) m.axle({0, 0.9f, z}, 0.55f, 5.2f, 6);
    return makePiece("Tugboat", m.build(), color);
}

Piece cargoShip(int variant) {
    const Color color = variant % 2 ? kCherry : kNavy;
    Modeller m;
    addHull(m, {12, 4, 48}, color, kRoofing);
    // Slot `i` gives column `i % 3` and row `i / 3`. The remainder halved is 1 only when it is 2,
    // and the middle column gets one tier more. Variant 0 stacks its columns 1, 3 and 1 high,
    // variant 1 gives 1, 2, 2 and variant 2 gives 2, 2, 1, the same in each row.
    for (int i = 0; i < 9; ++i)
        for (int tier = 0; tier <= (i * 5 + variant) % 3 / 2 + (i % 3 == 1); ++tier)
            addContainer(m, {3.0f * float(i % 3 - 1), 4 + kContainerSize.y * float(tier), 7.4f * float(i / 3) - 7},
                         i + tier * 2 + variant);
    // Only the side faces are drawn, as the roof slab just below covers the top at 9.6.
    m.wear(facade(WallStyle::Ribbons).part(3, 2)).block({0, 4, -16}, {8.5f, 5.6f, 7}, kSideFaces);
    m.paint(kSnow).box({0, 9.7f, -16}, {11, 0.3f, 7.4f});
    m.cabin({0, 9.8f, -14.6f}, {8, 3.6f}, {8.4f, 4}, 2.2f);
    addBanded(m, {0, 9.8f, -18.2f}, {{1.3f, 0}, {1.2f, 3.6f}, {1.2f, 4.8f}, {0, 4.7f}}, kSunflower, kCharcoal, 6);
    return makePiece("CargoShip", m.build(), color);
}

Piece watchtower(int) {
    Modeller m;
    m.paint(kBark).truss(kZero, kUp * 7.0f, 2.6f, 3).paint(kOlive).box(kUp * 7.6f, {4, 1.3f, 4});
    // `addLegs` starts at height 0, so the origin is moved up to the platform. The posts then run
    // from 8.2 to 9.8, where the roof begins.
    m.at(kUp * 8.2f, kZero, [&] { addLegs(m, 1.8f, 1.8f, 1.6f, 0.2f); });
    m.paint(kKhaki).taperedBox(kUp * 9.8f, {5, 5}, {0, 0}, 1.4f);
    m.lamp().box({0, 8.7f, 1.8f}, Vec3(0.7f));
    return makePiece("Watchtower", m.build(), kOlive);
}

Piece tent(int variant) {
    const Color color = variant % 2 ? kKhaki : kOlive;
    Modeller m;
    m.paint(color).extrude({{-3.2f, 0}, {-2.9f, 1.9f}, {2.9f, 1.9f}, {3.2f, 0}}, -4, 4);
    // A top of zero width but full length makes a ridge instead of a point. The base is a little
    // larger than the walls, which gives the roof an overhang.
    m.wear(Picture::Ribs, 0, color.shaded(1.15f)).taperedBox(kUp * 1.9f, {6.3f, 8.3f}, {0, 8.3f}, 1.8f);
    // The entrance is a flat triangle at z = 4.2, in front of both the wall at 4 and the roof edge
    // at 4.15, so neither hides it.
    m.paint(kCharcoal).triangle({1.1f, 0, 4.2f}, {0, 2.6f, 4.2f}, {-1.1f, 0, 4.2f});
    return makePiece("Tent", m.build(), color);
}

Piece sandbags(int) {
    Modeller m;
    for (int bag = 0; bag < 7; ++bag) {
        // Bags 0 to 3 lie at x = -1.65, -0.55, 0.55 and 1.65. Bags 4 to 6 restart the count at
        // -1.1, 0 and 1.1, half a step over, so they rest on the joints below.
        const Vec3 centre(1.1f * float(bag % 4) - (bag < 4 ? 1.65f : 1.1f), bag < 4 ? 0.25f : 0.7f, 0);
        m.paint(kKhaki.shaded(bag % 2 ? 1 : 0.9f));
        m.tube({{centre - kRight * 0.6f, 0.25f}, {centre, 0.5f, 0.7f}, {centre + kRight * 0.6f, 0.25f}}, 4);
    }
    return makePiece("Sandbags", m.build(), kKhaki);
}

Piece fence(int) {
    Modeller m;
    m.wear(Picture::Ribs, 0, kOlive).plates(kUp * 1.1f, {8, 2.2f}, 0.1f);
    // The single post ends at x = 4, flush with the panel, so sections set end to end do not
    // double it.
    m.wear(Picture::Hazard).plates(kUp * 2.4f, {8, 0.4f}, 0.1f).paint(kConcrete).block({3.8f, 0, 0}, {0.4f, 3, 0.4f});
    return makePiece("Fence", m.build(), kOlive);
}

Piece radar(int) {
    Modeller m;
    m.paint(kOlive).block(kZero, {5, 2.6f, 5}).paint(kGunmetal).cone(kUp * 2.6f, kUp * 7.5f, 1.3f, 4, Caps::None);
    m.at(kUp * 6.5f, {55, 0, 0}, [&] {
        // The profile runs out to the rim at 3.8 and back to the axis slightly higher, which gives
        // the dish both a back and a front.
        m.paint(kSnow).lathe(kZero, {{0, 0}, {2.2f, 0.4f}, {3.8f, 1.5f}, {2.1f, 0.6f}, {0, 0.25f}}, 9, Caps::None);
        m.paint(kCherry).cone(kZero, kUp * 3.4f, 0.3f, 4, Caps::None);
    });
    return onFoot(makePiece("Radar", m.build(), kSnow), 5);
}

Piece helipad(int) {
    Modeller m;
    m.paint(kSunflower).lathe(kZero, {{8.4f, 0}, {8, 0.12f}}, 12, Caps::None);
    m.wear(Picture::Helipad).disc(kUp * 0.12f, kUp, 8, 12);
    Piece piece = makePiece("Helipad", m.build(), kGunmetal);
    // Records the height of the painted disc itself, whatever makePiece worked out.
    piece.size.y = 0.12f;
    return piece;
}

} // namespace brontar::art::design
