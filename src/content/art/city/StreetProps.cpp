/*
 * Models street and railway props, standing on y = 0 around the origin. Each function sets a
 * paint, adds the shapes that wear it, and hands the built mesh to makePiece for its size, debris
 * and drawing distance. Where those measurements don't suit, as with a lamp that reaches out
 * overhead, the piece is adjusted afterwards. The variant picks colours or pictures and is ignored
 * by props that have one look. Locomotive and carriage stand on a shared underframe.
 */
#include "content/art/city/Modeller.h"
#include "content/art/city/PropDesigns.h"

namespace brontar::art::design {

using namespace palette;

Piece lamp(int) {
    constexpr float kDrawDistance = 150;
    Modeller m;
    m.paint(kGunmetal).tube({{kZero, 0.22f}, {{0, 6.4f, 0}, 0.14f}, {{0, 7.2f, 1.5f}, 0.1f}}, 3, Caps::None);
    // The steel hood and the lamp below it meet at y = 7.15 with the same outline, so neither
    // needs a face there.
    m.paint(kSteel).taperedBox({0, 7.15f, 1.9f}, {0.8f, 1.4f}, {0, 0.8f}, 0.3f, {0, 0}, kSideFaces);
    m.lamp().taperedBox({0, 6.8f, 1.9f}, {0, 0.7f}, {0.8f, 1.4f}, 0.35f, {0, 0}, kSideFaces);
    // The arm reaches out to z = 2.6, but only the pole should block the way.
    Piece piece = onFoot(makePiece("Lamp", m.build(), kGunmetal), 0.5f);
    // By its size, more than 7 m tall, the lamp would be drawn beyond 330, so this brings the
    // distance down.
    piece.drawDistance = kDrawDistance;
    return piece;
}

Piece trafficLight(int variant) {
    constexpr float kDrawDistance = 100;
    Modeller m;
    m.paint(kGunmetal).tube({{kZero, 0.18f}, {{0, 5.4f, 0}, 0.14f}, {{0, 5.9f, 3}, 0.1f}}, 3, Caps::None);
    m.paint(kSunflower).box({0, 5.4f, 3.2f}, {0.5f, 1.7f, 0.7f});
    const std::array lights{kCherry, kOrange, kRadioactive};
    for (int i = 0; i < 3; ++i) {
        // An even variant lights the top lamp and an odd one the bottom lamp. The middle one stays
        // dim.
        if (i == variant % 2 * 2) m.neon(cycle(lights, i));
        else m.paint(cycle(lights, i).shaded(0.3f));
        // Lamps sit 0.52 apart going down from 5.92. The housing is 0.5 thick, so a gap of 0.54
        // puts them 0.02 clear of it on both sides.
        m.plates({0, 5.92f - 0.52f * float(i), 3.2f}, {0.42f, 0.42f}, 0.54f, 90);
    }
    Piece piece = onFoot(makePiece("TrafficLight", m.build(), kSunflower), 0.4f);
    piece.drawDistance = kDrawDistance;
    return piece;
}

Piece hydrant(int) {
    Modeller m;
    // The profile is (radius, height) pairs. It ends at radius 0, which closes the top without a
    // cap, and the open bottom is on the ground.
    m.paint(kCherry).lathe(kZero, {{0.22f, 0}, {0.2f, 0.7f}, {0.29f, 0.72f}, {0, 1.05f}}, 5, Caps::None);
    m.paint(kSnow).cylinder({-0.33f, 0.5f, 0}, {0.33f, 0.5f, 0}, 0.12f, 4);
    return makePiece("Hydrant", m.build(), kCherry);
}

Piece bin(int variant) {
    const Color color = variant % 2 ? kCobalt : kPine;
    Modeller m;
    m.wear(Picture::Ribs, 0, color).lathe(kZero, {{0.35f, 0}, {0.45f, 1}}, 6, Caps::None);
    // The lid is wider than the rim, 0.52 against 0.45, and so overhangs it.
    m.paint(kGunmetal).cone(kUp, kUp * 1.25f, 0.52f, 6);
    return makePiece("Bin", m.build(), color);
}

Piece bench(int) {
    Modeller m;
    // The outline is in (z, y): a seat with its top at 0.52 and a back that leans away up to 1.05.
    // The legs below end at 0.42, where the seat begins.
    m.paint(kWood).slab(
        {{0.35f, 0.42f}, {0.35f, 0.52f}, {-0.2f, 0.52f}, {-0.3f, 1.05f}, {-0.4f, 1.05f}, {-0.3f, 0.42f}}, 2.2f);
    for (float x : {-0.85f, 0.85f}) m.paint(kGunmetal).block({x, 0, 0}, {0.12f, 0.42f, 0.55f}, kSideFaces);
    return makePiece("Bench", m.build(), kWood);
}

Piece postBox(int) {
    Modeller m;
    m.paint(kSunflower)
        .extrude({{-0.35f, 0}, {-0.35f, 1.15f}, {-0.18f, 1.4f}, {0.18f, 1.4f}, {0.35f, 1.15f}, {0.35f, 0}}, -0.3f,
                 0.3f);
    // The front is at z = 0.3. The plates stand 0.02 before it, as surfaces in the same plane
    // would flicker.
    m.paint(kNavy).plate({0, 1.05f, 0.32f}, {0.45f, 0.1f}).plate({0, 0.6f, 0.32f}, {0.3f, 0.3f});
    return makePiece("PostBox", m.build(), kSunflower);
}

Piece busStop(int variant) {
    Modeller m;
    m.paint(kTeal).box({0, 2.6f, 0}, {4.2f, 0.2f, 1.6f});
    for (float x : {-1.9f, 1.9f}) m.beam({x, 0, -0.6f}, {x, 2.5f, -0.6f}, 0.15f);
    m.wear(Picture::Advert, variant).plates({0, 1.5f, -0.6f}, {3.6f, 1.8f}, 0.06f);
    m.paint(kWood).box({0, 0.5f, -0.3f}, {3.6f, 0.1f, 0.5f});
    return makePiece("BusStop", m.build(), kTeal);
}

Piece billboard(int variant) {
    Modeller m;
    // The board's lower edge is at 5.8, so it hides the open top of the post at 6.
    m.paint(kGunmetal).beam(kZero, kUp * 6.0f, 0.7f).box({0, 8.4f, 0}, {10, 5.2f, 0.5f});
    m.wear(Picture::Advert, variant).plates({0, 8.4f, 0}, {9.6f, 4.8f}, 0.6f);
    return onFoot(makePiece("Billboard", m.build(), kGunmetal), 1);
}

Piece fountain(int) {
    Modeller m;
    m.paint(kSnow).lathe(kZero, {{4.2f, 0}, {4.2f, 0.8f}, {3.6f, 0.8f}, {3.6f, 0.5f}}, 10, Caps::None);
    m.lathe(kZero, {{0.7f, 0.5f}, {0.4f, 2}, {1.9f, 2.6f}}, 7, Caps::None);
    // Each water disc has the radius and number of sides of the basin around it, so that their
    // edges meet without gaps.
    m.paint(kWater).disc(kUp * 0.55f, kUp, 3.6f, 10).disc(kUp * 2.6f, kUp, 1.9f, 7);
    m.paint(kPowderBlue)
        .glow(0.4f)
        .lathe(kZero, {{0.15f, 2.6f}, {0.25f, 4.2f}, {1, 3.9f}, {0.6f, 4.7f}, {0, 4.9f}}, 5, Caps::None);
    return makePiece("Fountain", m.build(), kSnow);
}

Piece statue(int) {
    Modeller m;
    m.paint(kConcrete)
        .block(kZero, {5, 0.6f, 5})
        .paint(kSnow)
        .taperedBox(kUp * 0.6f, {2.6f, 2.6f}, {1, 1}, 7, {0, 0}, kNoBottom);
    std::vector<Vec2> star;
    // Ten points, 36 degrees apart, alternate between radius 2 and 0.9 and give a star of five
    // tips. The first is at the top, at y = 11.
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2(0, 9) +
                       Vec2(std::sin(float(i) * kPi / 5), std::cos(float(i) * kPi / 5)) * (i % 2 ? 0.9f : 2));
    m.paint(kGold).glow(0.3f).extrude(star, -0.3f, 0.3f);
    return makePiece("Statue", m.build(), kSnow);
}

Piece marketStall(int variant) {
    Modeller m;
    m.wear(Picture::Planks, 0, kWood).block({0, 0, 0.5f}, {3.6f, 1, 1.6f});
    m.paint(kSnow).bothSides([&] {
        m.beam({1.8f, 0, 1.3f}, {1.8f, 2.5f, 1.3f}, 0.1f).beam({1.8f, 0, -1.3f}, {1.8f, 2.5f, -1.3f}, 0.1f);
    });
    m.wear(Picture::Stripes, variant).taperedBox(kUp * 2.6f, {4.2f, 3.2f}, {4.2f, 0}, 1);
    // Still in the awning's stripes, this hangs from its edge, from 2.6 down to 2.3.
    m.block(kUp * 2.3f, {4.2f, 0.3f, 3.2f}, kSideFaces);
    for (int i = 0; i < 3; ++i) {
        // Three neighbouring colours from the list, starting at the variant; variant 4 wraps round
        // to violet, cherry and lime.
        m.paint(cycle(std::array{kCherry, kLime, kOrange, kSunflower, kViolet}, variant + i));
        m.taperedBox({1.15f * float(i - 1), 1, 0.6f}, {1, 1.2f}, {0.4f, 0.5f}, 0.4f, {0, 0}, kNoBottom);
    }
    return makePiece("MarketStall", m.build(), shopColor(variant));
}

Piece cone(int) {
    Modeller m;
    m.paint(kOrange).block(kZero, {0.65f, 0.08f, 0.65f});
    m.tube({{kZero, 0.28f}, {kUp * 0.4f, 0.18f, 1, kSnow}, {kUp * 0.62f, 0.125f}, {kUp * 0.95f, 0.04f}}, 6, Caps::None);
    Piece piece = makePiece("Cone", m.build(), kOrange);
    // So small a mesh would vanish at about 60 m; doubled, it lasts to about 120.
    piece.drawDistance *= 2;
    return piece;
}

Piece barrier(int variant) {
    Modeller m;
    m.paint(kConcrete).taperedBox(kZero, {4, 0.9f}, {4, 0.4f}, 0.45f, {0, 0}, kSideFaces);
    m.wear(Picture::Hazard, variant + 1).block(kUp * 0.45f, {4, 0.65f, 0.4f});
    return makePiece("Barrier", m.build(), kConcrete);
}

Piece ramp(int variant) {
    constexpr Vec3 kSize{7, 3, 12};
    const Color color = cycle(std::array{kOrange, kCobalt, kCherry, kViolet}, variant);
    Modeller m;
    m.wear(Picture::Ribs, 0, kSteel)
        .taperedBox(kZero, {kSize.x, kSize.z}, {kSize.x, 0}, kSize.y, {0, kSize.z / 2}, kAllFaces & ~kBackFace);
    const auto onSlope = [&](float x, float z, float lift) {
        // Height follows the slope: 0 at z = -6, 1.5 in the middle and 3 at z = 6. Lift raises the
        // markings just off the paint.
        return Vec3(x, kSize.y * (z / kSize.z + 0.5f) + lift, z);
    };
    m.paint(color).quad(onSlope(-3.5f, -6, 0), onSlope(-3.5f, 6, 0), onSlope(3.5f, 6, 0), onSlope(3.5f, -6, 0));
    m.paint(kSnow).bothSides([&] {
        for (float z : {-4.5f, -1.0f, 2.5f})
            m.quad(onSlope(0, z + 1.4f, 0.02f), onSlope(0, z + 2.6f, 0.02f), onSlope(2.4f, z + 1.2f, 0.02f),
                   onSlope(2.4f, z, 0.02f));
    });
    return makePiece("Ramp", m.build(), color);
}

Piece track(int) {
    constexpr float kLength = 10;
    Modeller m;
    m.paint(kRock).taperedBox(kZero, {4.4f, kLength}, {3.6f, kLength}, 0.15f, {0, 0},
                              kLeftFace | kRightFace | kTopFace);
    // The outer sleepers lie 1 m from the ends, half their spacing, so the rhythm carries on from
    // one length of track to the next.
    for (float z = -4; z < 5; z += 2) m.paint(kBark).ground({0, 0.19f, z}, {3, 0.6f});
    for (float x : {-0.9f, 0.9f})
        m.paint(kSteel).taperedBox({x, 0.15f, 0}, {0.3f, kLength}, {0, kLength}, 0.2f, {0, 0}, kLeftFace | kRightFace);
    return makePiece("Track", m.build(), kRock);
}

Piece platform(int) {
    Modeller m;
    m.paint(kPavement).block(kZero, {6, 0.3f, 30});
    for (float x : {-2.6f, 2.6f}) m.paint(kSunflower).ground({x, 0.33f, 0}, {0.4f, 30});
    for (float z : {-9.0f, 0.0f, 9.0f}) m.paint(kPine).beam({0, 0, z}, {0, 4.6f, z}, 0.35f);
    m.wear(Picture::Tiles, 0, kCherry).taperedBox(kUp * 4.6f, {6, 24}, {0, 20}, 1.5f);
    m.wear(Picture::Sign, kStationSign).plates({0, 6.9f, 0}, {7, 2}, 0.1f, 90);
    Piece piece = makePiece("Platform", m.build(), kCherry);
    // The roof and sign would make the size 7.9 high. Only the floor should count, so that there
    // is room to stand under the roof.
    piece.size.y = 0.3f;
    return piece;
}

namespace {

/// The floor, wheels and couplings of a railway car, 12 m long.
void addUnderframe(Modeller& m) {
    m.paint(kGunmetal).box({0, 1.05f, 0}, {2.7f, 0.4f, 11.4f});
    // The coupling bar sticks out 0.3 past the floor at both ends, which makes up the full 12 m.
    m.beam({0, 1, -6}, {0, 1, 6}, 0.4f);
    for (float z : {-4.4f, -3.1f, 3.1f, 4.4f}) m.axle({0, 0.55f, z}, 0.55f, 2.3f, 6);
}

} // namespace

Piece locomotive(int variant) {
    const Color color = cycle(kBrights, variant);
    Modeller m;
    addUnderframe(m);
    m.paint(color).block({0, 1.25f, -3.6f}, {2.8f, 1.4f, 4}).cabin({0, 2.65f, -3.6f}, {2.8f, 4}, {2.7f, 3.8f}, 1.5f);
    m.paint(kCharcoal).taperedBox({0, 4.15f, -3.6f}, {3.1f, 4.5f}, {1.6f, 4.5f}, 0.4f);
    // Rings share a radius and height, so just the paint changes along the boiler. The two gold
    // hoops are 0.3 long.
    const auto band = [](float z, Color paint) { return TubePoint{{0, 2.35f, z}, 1.2f, 1, paint}; };
    m.tube({band(-1.6f, color), band(0.8f, kGold), band(1.1f, color), band(3.4f, kGold), band(3.7f, kCharcoal),
            band(5, kCharcoal)},
           8, Caps::End);
    m.lathe({0, 3.3f, 4}, {{0.35f, 0}, {0.4f, 0.9f}, {0.7f, 1.4f}, {0.55f, 1.7f}}, 6, Caps::End);
    m.paint(kGold).sphere({0, 3.5f, 1.9f}, 0.6f, 6);
    // The boiler ends at z = 5, and the lamp sits just in front of it.
    m.lamp().disc({0, 2.4f, 5.03f}, kForward, 0.45f, 8);
    m.paint(kSunflower).taperedBox({0, 0.3f, 5.3f}, {2.6f, 1.4f}, {2.2f, 0.4f}, 1, {0, -0.1f}, kNoBottom);
    return makePiece("Locomotive", m.build(), color);
}

Piece carriage(int variant) {
    // The shift by one gives a carriage the colour after that of a locomotive with the same
    // number.
    const Color color = cycle(kBrights, variant + 1);
    Modeller m;
    addUnderframe(m);
    // Body, windows and roof are stacked at 1.25, 2.45 and 3.85, so a change to one height moves
    // those above it. The body has no top or bottom, as its neighbours cover them.
    m.paint(color).block(kUp * 1.25f, {2.8f, 1.2f, 11}, kSideFaces);
    m.paint(kCream).cabin(kUp * 2.45f, {2.8f, 11}, {2.7f, 11}, 1.4f, 0, kManyPanes);
    m.paint(kSlate).taperedBox(kUp * 3.85f, {3, 11.4f}, {1.6f, 10.8f}, 0.5f);
    return makePiece("Carriage", m.build(), color);
}

} // namespace brontar::art::design
