/*
 * Designs the city's buildings out of shared parts such as doors, signs, masts and vaults.
 * designBuilding() seeds a sketch from the kind and variant, looks up the function for that kind
 * and returns what it finishes. Each of those functions stacks storeys and roofs from the ground
 * up, and the sketch's level holds the height reached so far, so the order of the calls matters.
 * Where a kind has variants, different divisions and remainders of the number pick its style,
 * colours and storeys, so that these do not all change in step.
 */
#include "content/art/city/BuildingDesigns.h"

#include "content/art/city/BuildingSketch.h"

namespace brontar::art {
namespace {

using namespace palette;
using Sketch = BuildingSketch;

constexpr std::array kDecks{kRoofing, rgb(0xC99A82), rgb(0x7FA6A8), rgb(0xB9B2A4), rgb(0x93A3C8)};
constexpr std::array kCladdings{rgb(0x5E9FD8), kOrange, rgb(0x58B79A), kCoral, kSteel};

/// For torn walls and debris, where a building is clad in sheet metal.
Facade cladding(Color color) { return {picture(Picture::Ribs), color, color}; }

void addDoor(Sketch& s, Vec3 threshold, int variant) {
    s.detail().wear(Picture::Door, variant).plate(threshold + kUp * 1.3f, {1.7f, 2.6f});
}

void addChimney(Sketch& s, Vec3 base, float height) {
    s.detail().paint(kBrick).block(base, {1, height, 1}, kSideFaces);
    s.detail().paint(kCharcoal).ground(base + kUp * height, {1, 1});
}

void addAwning(Sketch& s, Footprint plan, int variant) {
    const Vec3 top = plan.front(2.95f), edge = top + Vec3(0, -0.45f, 1.2f), half = kRight * (plan.size.x * 0.47f);
    s.detail().wear(Picture::Stripes, variant).sheet({edge + half, top + half, top - half, edge - half});
    // The flap hangs from the awning's front edge and keeps its stripes, because no other picture
    // has been chosen in between.
    s.detail().plate(edge - kUp * 0.15f, {2 * half.x, 0.3f});
}

// Two faces 0.3 m apart, with a box that adds only the sides and the top between them. The height
// follows from the width: a sign 9 m wide is 2.52 m high.
void addSign(Sketch& s, Vec3 centre, float width, SignText text) {
    s.detail().wear(Picture::Sign, text).plates(centre, {width, width * 0.28f}, 0.3f);
    s.detail().paint(kSnow).box(centre, {width, width * 0.28f, 0.3f}, kLeftFace | kRightFace | kTopFace);
}

void addRoofAdvert(Sketch& s, Vec3 foot, int variant) {
    Modeller& m = s.detail();
    // The board is 4 m high about a middle 3.4 m up, so its lower edge is at 1.4 m, just where the
    // legs end.
    m.wear(Picture::Advert, variant).plates(foot + kUp * 3.4f, {8, 4}, 0.1f).paint(kGunmetal);
    for (float x : {-3.0f, 3.0f}) m.plates(foot + Vec3(x, 0.7f, 0), {0.4f, 1.4f}, 0.1f);
}

void addMast(Sketch& s, Vec3 foot, float height) {
    s.solid([&](Modeller& m) { m.paint(kSnow).cone(foot, foot + kUp * height, 0.45f, 3, Caps::None); });
    s.detail().neon(kCherry).sphere(foot + kUp * height, 0.3f, 4, 2);
}

void addFlag(Sketch& s, Vec3 foot, Color color) {
    s.detail().paint(kSnow).cylinder(foot, foot + kUp * 5.0f, 0.12f, 3, Caps::None);
    s.detail().paint(color).plates(foot + Vec3(1.2f, 4.2f, 0), {2.4f, 1.4f}, 0.02f);
}

void addSmokestack(Sketch& s, Vec3 foot, float height) {
    const auto ring = [&](float share, Color color) {
        return TubePoint{foot + kUp * (height * share), 1.4f - share * 0.5f, 1, color};
    };
    s.detail().paint(kWhite).tube(
        {ring(0, kSnow), ring(0.6f, kCherry), ring(0.74f, kSnow), ring(0.87f, kCherry), ring(1, kCharcoal)}, 6,
        Caps::End);
    s.distant().paint(kWhite).tube({ring(0, kSnow), ring(0.75f, kCherry), ring(1, kCherry)}, 3, Caps::End);
}

BuildingArt house(Sketch& s, int variant) {
    const Facade walls = facade(WallStyle::Shutters, variant);
    const Color roof = cycle(kRoofs, variant);
    // variant / 6 shifts the shape each time the six wall colours have gone round, so that a
    // colour is not tied to one shape: variants 0 and 6 are both cream, but have shapes 0 and 1.
    const int shape = (variant + variant / 6) % 3;
    const Footprint main{{10.8f, 9.4f}, {-2.4f, 0}}, garage{{4.8f, 7.4f}, {5.4f, -0.2f}};

    s.groundFloor(garage, picture(Picture::Plain), 2.9f, walls.wall);
    s.detail().wear(Picture::Shutter).plate(garage.front(1.25f), {3.6f, 2.5f});
    s.hipRoof(garage, 1.5f, roof);
    // The garage has moved the level. The main part must start from the ground again, to stand
    // beside it and not on top.
    s.level = 0;
    s.floors(main, shape == 0 ? 1 : 2, walls);
    addDoor(s, main.front(0), variant);
    s.detail().paint(roof).taperedBox(main.front(2.7f) + kForward * 0.6f, {3, 1.3f}, {0, 1.3f}, 0.9f);
    s.detail().paint(kLeaf).block({-6, 0, 6.6f}, {4, 1, 1.1f}).block({1, 0, 6.6f}, {3.4f, 1, 1.1f});

    s.breakLine(main, walls);
    if (shape == 1) s.hipRoof(main, 3.2f, roof);
    else s.gableRoof(main, 3.8f, roof, walls.wall, shape == 2);
    addChimney(s, main.at(s.level + 1) + Vec3(2.6f, 0, -1.6f), 3.4f);
    return s.finish("House", walls, roof);
}

BuildingArt shop(Sketch& s, int variant) {
    // Odd variants wear Shutters and even ones Sashes. Variant 4 takes Sashes colour 2, and
    // variant 5 takes Shutters colour 2 + 2 = 4.
    const Facade walls = facade(variant % 2 ? WallStyle::Shutters : WallStyle::Sashes, variant / 2 + variant % 2 * 2);
    const Footprint plan{{16, 14}};
    // The remainder is taken before the division, so this is 2 when variant % 3 is 2 and otherwise
    // 1. Later designs count floors in the same way.
    const int upper = 1 + variant % 3 / 2;
    s.groundFloor(plan, picture(Picture::ShopFront, variant));
    addAwning(s, plan, variant);
    s.breakLine(plan, walls);
    s.floors(plan, upper, walls);
    if (variant % 4 == 3) s.hipRoof(plan, 3.5f, cycle(kRoofs, variant));
    else {
        s.flatRoof(plan, shopColor(variant), cycle(kDecks, variant));
        s.clutter(plan, 2);
        if (upper == 1) addRoofAdvert(s, plan.at(s.level) + kForward * 5.6f, variant / 2);
    }
    return s.finish("Shop", walls, shopColor(variant));
}

BuildingArt terrace(Sketch& s, int variant) {
    // Three units of 5.8 m stand side by side, centred at -5.8, 0 and 5.8. That makes 17.4 m, the
    // width that the break line below spells out.
    const auto unit = [](int i) { return Footprint{{5.8f, 13}, {5.8f * float(i - 1), 0}}; };
    // Sashes have five colours, so steps of 2 give the three units different ones: variant 0 gets
    // colours 0, 2 and 4.
    const auto wallsOf = [&](int i) { return facade(WallStyle::Sashes, variant + 2 * i); };
    // Each unit starts from the ground again, and the upper floors wait for a second loop, so that
    // one break line can run across all three at the same height.
    for (int i = 0; i < 3; ++i) {
        s.level = 0;
        s.floors(unit(i), 2, wallsOf(i));
        addDoor(s, unit(i).front(0) + kRight * 1.45f, variant + i);
    }
    const float breakLevel = s.level;
    s.breakLine({{17.4f, 13}}, wallsOf(1));
    for (int i = 0; i < 3; ++i) {
        s.level = breakLevel;
        // Of three numbers in a row exactly one leaves 2 when divided by 3, so one unit is a floor
        // higher than the other two.
        s.floors(unit(i), 1 + (variant + i) % 3 / 2, wallsOf(i));
        s.solid([&](Modeller& m) {
            const Vec3 base = unit(i).at(s.level);
            m.paint(wallsOf(i).wall).taperedBox(base, unit(i).size, {0, 13}, 3, {0, 0}, kFrontFace | kBackFace);
            // The tiled slopes are 0.6 m deeper and 5 cm higher than the painted gables, so they
            // stand out 0.3 m at front and back and lie just above the gables' edges.
            m.wear(Picture::Tiles, 0, cycle(kRoofs, variant + i % 2));
            m.taperedBox(base, unit(i).size + Vec2(0, 0.6f), {0, 13.6f}, 3.05f, {0, 0}, kLeftFace | kRightFace);
        });
        addChimney(s, unit(i).at(s.level + 1) + Vec3(1.2f, 0, -3), 2.6f);
    }
    return s.finish("Terrace", wallsOf(1), cycle(kRoofs, variant));
}

BuildingArt block(Sketch& s, int variant) {
    const Facade walls = facade(variant % 3 ? WallStyle::Balconies : WallStyle::Sashes, variant);
    const Footprint plan{{16, variant % 2 ? 16 : 14}}, top = variant % 4 == 1 ? plan.grown(-2) : plan;
    s.groundFloor(plan, variant % 2 ? picture(Picture::ShopFront, variant / 2) : picture(Picture::Lobby));
    if (variant % 2) addAwning(s, plan, variant / 2);
    else s.ledge(plan, kSnow);
    s.floors(plan, 1, walls);
    s.breakLine(plan, walls);
    s.floors(plan, 1 + variant % 3, walls);
    // A narrower top leaves the edge of the lower roof open to view, so that roof is laid first,
    // as a green terrace.
    if (top.size != plan.size) s.flatRoof(plan, kSnow, kGrass);
    s.breakLine(top, walls);
    s.floors(top, 1 + variant / 2 % 2, walls);
    if (variant % 6 == 0) s.hipRoof(top, 4, cycle(kRoofs, variant / 6));
    else {
        s.flatRoof(top, kSnow, cycle(kDecks, variant));
        s.clutter(top, 3);
    }
    return s.finish("Block", walls, cycle(kDecks, variant));
}

BuildingArt office(Sketch& s, int variant) {
    const Facade walls =
        facade(cycle(std::array{WallStyle::Ribbons, WallStyle::Piers, WallStyle::Ribbons, WallStyle::Glass}, variant),
               variant / 2);
    // Variants that divide by 3 go straight up. The others carry a narrower top, moved 2 m to the
    // right when the remainder is 1 and 2 m to the left when it is 2.
    const Footprint plan{{17, 16}},
        top = variant % 3 == 0 ? plan : Footprint{{11, 13}, {variant % 3 == 1 ? 2 : -2, -1}};
    s.groundFloor(plan, picture(Picture::Lobby));
    s.detail().paint(cycle(kBrights, variant)).box(plan.front(3.6f) + kForward * 0.7f, {6, 0.4f, 1.5f});
    s.floors(plan, 1, walls);
    s.breakLine(plan, walls);
    s.floors(plan, 2 + variant % 2, walls);
    if (top.size != plan.size) s.flatRoof(plan, kSnow, kGrass);
    s.breakLine(top, walls);
    s.floors(top, 2 + variant / 2 % 3, walls);
    s.flatRoof(top, cycle(kBrights, variant), cycle(kDecks, variant));
    s.clutter(top, 2);
    if (variant % 4 == 1) addSign(s, top.front(s.level + 2.1f), 9, kHotelSign);
    return s.finish("Office", walls, kRoofing);
}

void addCrown(Sketch& s, Footprint plan, int variant, const Facade& walls) {
    switch (variant % 4) {
    case 0:
        s.flatRoof(plan, kSnow, kRoofing);
        s.detail().paint(kSnow).block(plan.at(s.level), {8, 1.4f, 8}, kSideFaces);
        s.detail().wear(Picture::Helipad).ground(plan.at(s.level + 1.4f), {8, 8});
        // The platform is modelled only in detail, so from afar the pad lies just above the roof
        // instead of 1.4 m up.
        s.distant().wear(Picture::Helipad).ground(plan.at(s.level + 0.3f), {8, 8});
        break;
    case 1:
        s.ledge(plan, kSnow);
        s.floors(plan.grown(-1.8f), 1, walls);
        s.hipRoof(plan.grown(-1.8f), 6, variant % 8 == 1 ? kTeal : kGold);
        addMast(s, plan.at(s.level + 5), 6);
        break;
    case 2:
        s.ledge(plan, kSnow);
        s.solid([&](Modeller& m) {
            // The ridge is as long as the plan is wide and is shifted by half the depth to the
            // back edge, so the back stands upright and the whole depth becomes one slope facing
            // front.
            const Vec2 ridge(plan.size.x, 0), shift(0, -plan.size.y / 2);
            const float rise = 2 * Sketch::kFloorHeight;
            // A rise of two floors wears two floors of the wall's picture, so that the windows
            // keep their height.
            m.wear(walls.part(4, 2))
                .taperedBox(plan.at(s.level), plan.size, ridge, rise, shift, kSideFaces & ~kFrontFace);
            m.wear(Picture::Solar).taperedBox(plan.at(s.level), plan.size, ridge, rise, shift, kFrontFace);
        });
        break;
    default:
        s.flatRoof(plan, cycle(kBrights, variant / 4), kRoofing);
        s.clutter(plan, 2);
        addMast(s, plan.at(s.level), 10);
    }
}

BuildingArt tower(Sketch& s, int variant) {
    const Facade walls = variant % 4 == 1   ? facade(WallStyle::Piers, variant / 4)
                         : variant % 8 == 3 ? facade(WallStyle::Ribbons, variant)
                                            : facade(WallStyle::Glass, variant / 2);
    // Odd variants step in by 1.2 at the later stages and multiples of 4 by 0.7. The rest go
    // straight up once the first stage has stepped in by 1.
    const float setback = variant % 2 ? 1.2f : variant % 4 ? 0 : 0.7f;
    Footprint plan{{17, 17}};
    s.groundFloor(plan, picture(Picture::Lobby));
    s.floors(plan, 2, walls);
    for (int stage = 0; stage < 3; ++stage) {
        s.ledge(plan, kSnow);
        plan = plan.grown(stage == 0 ? -1 : -setback);
        s.breakLine(plan, walls);
        // The last term gives one more floor to a first stage that would otherwise have only 2.
        // Variant 6 has stages of 3, 4 and 3 floors, and variant 7 has 3, 2 and 4.
        s.floors(plan, 2 + (variant + stage * (variant / 3)) % 3 + (stage == 0 && variant % 3 == 0), walls);
    }
    addCrown(s, plan, variant, walls);
    return s.finish("Tower", walls, kSnow);
}

BuildingArt factory(Sketch& s, int variant) {
    const Facade walls = facade(WallStyle::Works, variant % 3 / 2);
    const Color roof = cycle(kCladdings, variant);
    const Footprint plan{{17, 16}};
    s.floors(plan, 2, walls);
    s.detail().wear(Picture::Shutter, variant).plate(plan.front(1.6f), {8, 3.2f});
    s.breakLine(plan, walls);
    s.ledge(plan, kConcrete);
    s.solid([&](Modeller& m) {
        // Three saw teeth, each 5.33 m deep. The ridge is shifted to the tooth's front edge, so
        // the front stands upright and takes the glazing, while the back becomes the sloping roof.
        const Vec2 tooth(plan.size.x, plan.size.y / 3);
        for (float z : {-tooth.y, 0.0f, tooth.y}) {
            const auto faces = [&](Modeller& painted, unsigned which) {
                painted.taperedBox({0, s.level + 0.25f, z}, tooth, {tooth.x, 0}, 2.6f, {0, tooth.y / 2}, which);
            };
            faces(m.wear(Picture::Ribs, 0, roof), kBackFace);
            faces(m.wear(Picture::Glazing, kManyPanes), kFrontFace);
            faces(m.paint(walls.wall), kLeftFace | kRightFace);
        }
    });
    s.claim(plan, s.level + 2.8f);
    addSmokestack(s, {-5.5f, s.level, -5.5f}, 13);
    if (variant % 2) addSmokestack(s, {-1.5f, s.level, -5.5f}, 10);
    return s.finish("Factory", walls, roof);
}

/// A shed under a curved roof, whose ends face z.
void addVault(Sketch& s, Footprint plan, float rise, Color ends, Color roof) {
    constexpr int kFacets = 6;
    const auto onArch = [&](int i, float z) {
        // The arc leaves out 12% of a half circle at either end, and both coordinates are scaled
        // so that it still spans the plan and climbs by exactly `rise`. Point 0 is at the right
        // edge at height 0, point 3 in the middle at full height and point 6 at the left edge.
        const float angle = kPi * (0.12f + 0.76f * float(i) / kFacets), foot = kPi * 0.12f;
        const float height = (std::sin(angle) - std::sin(foot)) / (1 - std::sin(foot));
        return plan.at(s.level) + Vec3(std::cos(angle) / std::cos(foot) * plan.size.x / 2, height * rise, z);
    };
    s.solid([&](Modeller& m) {
        const float half = plan.size.y / 2;
        std::vector<Vec3> front, back;
        for (int i = 0; i <= kFacets; ++i) {
            front.push_back(onArch(i, half));
            // The back is gathered in the opposite order, so that both end polygons run
            // anticlockwise when seen from outside.
            back.push_back(onArch(kFacets - i, -half));
            if (i == kFacets) continue;
            m.wear(Picture::Ribs, 0, i == 1 || i == kFacets - 2 ? blend(roof, kGlass, 0.6f) : roof);
            m.quad(onArch(i, -half), onArch(i + 1, -half), onArch(i + 1, half), onArch(i, half));
        }
        m.wear(Picture::Ribs, 0, ends).polygon(front).polygon(back);
    });
    s.claim(plan, s.level + rise);
}

BuildingArt warehouse(Sketch& s, int variant) {
    const Color color = cycle(kCladdings, variant);
    const Footprint plan{{17, 15}, {0, -1}};
    s.groundFloor(plan, picture(Picture::Plain), 1, kConcrete);
    s.groundFloor(plan, picture(Picture::Ribs), 5.5f, color);
    for (float x : {-4.0f, 4.0f})
        s.detail().wear(Picture::Shutter, variant % 2 * 2).plate(plan.front(2.2f) + kRight * x, {5, 4.4f});
    // The turn of 90 degrees puts the pair on the side walls, and the extra 0.12 m holds each
    // window 6 cm clear of its wall.
    s.detail().wear(Picture::Glazing, kManyPanes).plates(plan.at(5), {12, 1.3f}, plan.size.x + 0.12f, 90);
    s.detail().wear(Picture::Planks, 0, kWood).block({0, 0, 7.7f}, {1.8f, 1.8f, 1.8f});
    s.breakLine(plan, cladding(color));
    if (variant % 2) addVault(s, plan, 3.2f, color, kSnow);
    else s.gableRoof(plan, 2.8f, kRoofing, color, true);
    return s.finish("Warehouse", cladding(color), kRoofing);
}

BuildingArt gasStation(Sketch& s, int variant) {
    const Color brand = cycle(std::array{kCherry, kOrange}, variant);
    const Footprint kiosk{{14, 5.5f}, {0, -5.8f}};
    s.groundFloor(kiosk, picture(Picture::ShopFront, 5), 3.8f);
    s.flatRoof(kiosk, brand, kRoofing);
    Modeller& m = s.detail();
    for (float x : {-4.0f, 4.0f}) {
        m.paint(kSunflower).block({x, 0, 3.5f}, {1.6f, 0.25f, 6}).paint(kSnow).beam({x, 0, 3.5f}, {x, 5, 3.5f}, 0.5f);
        for (float z : {1.8f, 5.2f}) {
            m.paint(brand).block({x, 0, z}, {0.8f, 2.1f, 1.2f});
            m.lamp(kSnow).plates({x, 1.55f, z}, {0.9f, 0.6f}, 0.86f, 90);
        }
    }
    s.breakLine(kiosk, cladding(kSnow));
    s.solid([&](Modeller& roof) {
        roof.paint(brand).block({0, 5, 3}, {15, 1, 8}, kSideFaces).paint(kSnow).ground({0, 6, 3}, {15, 8});
        // Two negative sizes turn the picture half round, and the height of 6.1 m keeps it clear
        // of the canopy's top at 6 m.
        roof.wear(Picture::Sign, kFuelSign).ground({0, 6.1f, 3}, {-11, -3.4f});
    });
    s.detail().lamp(kSnow).block({0, 5, 3}, {15, 1, 8}, kBottomFace);
    s.detail().paint(kSnow).beam({-5.5f, 3.8f, -7}, {-5.5f, 9, -7}, 0.4f);
    addSign(s, {-5.5f, 9.8f, -7}, 6, kFuelSign);
    s.claim({{16, 17}}, 6);
    return s.finish("GasStation", cladding(brand), kSnow);
}

BuildingArt townHall(Sketch& s, int variant) {
    const Facade walls = facade(WallStyle::Sashes, variant % 2);
    const Footprint plan{{17.5f, 12}, {0, -1.5f}}, belfry{{5, 5}, {0, -1.5f}};
    s.floors(plan, 3, walls);
    addDoor(s, plan.front(0), 0);
    for (float x : {-4.2f, -1.5f, 1.5f, 4.2f}) s.detail().paint(kSnow).beam({x, 0, 6.8f}, {x, 6.4f, 6.8f}, 0.8f);
    // Still in the columns' colour. It reaches from the front wall at z = 4.5 out to 7.5, and so
    // covers the columns at 6.8.
    s.detail().taperedBox({0, 6.4f, 6}, {10.4f, 3}, {0, 3}, 2.4f);
    s.breakLine(plan, walls);
    s.hipRoof(plan, 3.6f, kTeal);
    s.groundFloor(belfry, picture(Picture::Plain), 5, walls.wall);
    s.breakLine(belfry, walls);
    s.groundFloor(belfry, picture(Picture::Plain), 4.6f, kSnow);
    s.detail().wear(Picture::Clock).at(belfry.at(s.level - 2.4f), kZero, [&] {
        // The belfry is 5 m wide, so 2.56 m puts each of the four clock faces 6 cm in front of its
        // wall.
        s.detail().around(4, [&](int) { s.detail().disc(kForward * 2.56f, kForward, 2, 10); });
    });
    s.hipRoof(belfry, 5, kTeal);
    addFlag(s, belfry.at(s.level + 4), kCherry);
    return s.finish("TownHall", walls, kTeal);
}

/// The hospital and the fire and police stations: a flat-roofed block in the service's colour, with its name on top.
void addStation(Sketch& s, Footprint plan, const Facade& walls, int floors, Color livery, SignText name) {
    // Callers go on from the level this leaves at the roof: the fire station's hose tower and the
    // police station's mast both stand there.
    s.groundFloor(plan, picture(Picture::Lobby));
    s.ledge(plan, livery);
    s.breakLine(plan, walls);
    s.floors(plan, floors, walls);
    s.flatRoof(plan, livery, kRoofing);
    addSign(s, plan.front(s.level + 2.3f), 11, name);
}

BuildingArt hospital(Sketch& s, int) {
    const Facade walls = facade(WallStyle::Ribbons);
    const Footprint plan{{17, 16}};
    addStation(s, plan, walls, 4, kTeal, kHospitalSign);
    s.solid([&](Modeller& m) { m.wear(Picture::Helipad).ground(plan.at(s.level + 0.2f), {10, 10}); });
    return s.finish("Hospital", walls, kTeal);
}

BuildingArt fireStation(Sketch& s, int) {
    const Facade walls = facade(WallStyle::Sashes);
    const Footprint plan{{17, 14}}, hoseTower{{4, 4}, {-5.5f, -4}};
    // Three doors of 5.2 m with gaps of 0.2 m take up 16 of the front's 17 m.
    for (float x : {-5.4f, 0.0f, 5.4f})
        s.detail().wear(Picture::Shutter, 1).plate(plan.front(2) + kRight * x, {5.2f, 4});
    addStation(s, plan, walls, 1, kCherry, kFireSign);
    s.floors(hoseTower, 2, walls);
    s.hipRoof(hoseTower, 2.5f, kCherry);
    return s.finish("FireStation", walls, kCherry);
}

BuildingArt policeStation(Sketch& s, int) {
    const Facade walls = facade(WallStyle::Sashes, 4);
    const Footprint plan{{17, 15}};
    addStation(s, plan, walls, 2, kNavy, kPoliceSign);
    // The sign is 11 m wide, so lights 7 m to either side of the middle stand clear of its ends.
    s.detail().neon(kCobalt).block(plan.front(s.level + 0.8f) + kRight * 7.0f, kOne * 1.2f);
    s.detail().neon(kCherry).block(plan.front(s.level + 0.8f) - kRight * 7.0f, kOne * 1.2f);
    s.clutter(plan, 2);
    addMast(s, plan.at(s.level) - kForward * 5.0f, 9);
    return s.finish("PoliceStation", walls, kNavy);
}

BuildingArt barracks(Sketch& s, int variant) {
    const Facade walls = facade(WallStyle::Works, 1);
    const Footprint plan{{11, 17}};
    s.floors(plan, 1, walls);
    addDoor(s, plan.front(0), 2);
    addFlag(s, plan.front(0) + Vec3(4, 0, 1), kOlive);
    s.breakLine(plan, walls);
    if (variant % 2) s.gableRoof(plan, 2.6f, kOlive, kKhaki, true);
    else addVault(s, plan, 3, kKhaki, kOlive);
    return s.finish("Barracks", walls, kOlive);
}

BuildingArt controlTower(Sketch& s, int) {
    const Facade walls = facade(WallStyle::Ribbons);
    const Footprint base{{13, 13}}, shaft{{5, 5}};
    s.groundFloor(base, picture(Picture::Lobby));
    s.flatRoof(base, kCobalt, kRoofing);
    s.breakLine(shaft, walls);
    for (Color band : {kSnow, kCherry, kSnow}) s.groundFloor(shaft, picture(Picture::Plain), 6.3f, band);
    s.breakLine(shaft, walls);
    s.solid([&](Modeller& m) {
        // The pairs are radius and height. The funnel starts 1 m below the shaft's top and widens
        // to 5 m, where the glazing takes over and leans out to 6 m. The roof's rim overhangs that
        // at 6.5 m, so its underside can be seen and is capped.
        m.paint(kSnow).lathe(shaft.at(s.level), {{2.6f, -1}, {5, 1.5f}}, 8, Caps::None);
        m.wear(Picture::Glazing, kManyPanes).lathe(shaft.at(s.level), {{5, 1.5f}, {6, 4.6f}}, 8, Caps::None);
        m.paint(kCobalt).lathe(shaft.at(s.level), {{6.5f, 4.6f}, {6.5f, 5.2f}, {0, 6.4f}}, 8, Caps::Start);
    });
    addMast(s, shaft.at(s.level + 6), 6);
    s.claim(shaft, s.level + 6);
    return s.finish("ControlTower", walls, kCobalt);
}

BuildingArt hangar(Sketch& s, int variant) {
    const Color color = variant % 2 ? kOlive : kSteel;
    const Footprint plan{{36, 32}};
    s.groundFloor(plan, picture(Picture::Ribs), 8, color);
    // The two 14 m doors meet in the middle. The 28 m strip below fills the metre between their
    // top at 7 m and the top of the wall at 8 m.
    for (float x : {-7.0f, 7.0f}) s.detail().wear(Picture::Shutter).plate(plan.front(3.5f) + kRight * x, {14, 7});
    s.detail().wear(Picture::Hazard).plate(plan.front(7.5f), {28, 1});
    s.breakLine(plan, cladding(color));
    addVault(s, plan, 7, color, variant % 2 ? kKhaki : kSnow);
    return s.finish("Hangar", cladding(color), kSnow);
}

BuildingArt terminal(Sketch& s, int) {
    const Facade walls = facade(WallStyle::Glass);
    const Footprint plan{{38, 20}};
    s.groundFloor(plan, picture(Picture::Lobby));
    s.ledge(plan.grown(1.2f), kSnow);
    s.breakLine(plan, walls);
    s.floors(plan, 2, walls);
    s.ledge(plan.grown(0.8f), kSnow);
    addSign(s, plan.front(s.level + 2.2f) + kForward, 14, kAirportSign);
    for (float x : {-12.6f, 0.0f, 12.6f}) addVault(s, {{12.6f, 20}, {x, 0}}, 3, kGlass, kSnow);
    return s.finish("Terminal", walls, kSnow);
}

} // namespace

BuildingArt designBuilding(BuildingKind kind, int variant) {
    // The kind is the index, so the order must be that of BuildingKind. The assertion compares
    // only the counts, and two designs that changed places would still compile.
    static constexpr std::array kDesigns{house,         shop,      terrace,      block,    office,   tower,
                                         factory,       warehouse, gasStation,   townHall, hospital, fireStation,
                                         policeStation, barracks,  controlTower, hangar,   terminal};
    static_assert(kDesigns.size() == kBuildingKindCount);
    // The same kind and variant give the same seed each time, and no two pairs share one while
    // variant stays from 0 to below kBuildingVariants.
    Sketch sketch(std::uint64_t(int(kind) * kBuildingVariants + variant + 1));
    return kDesigns.at(std::size_t(kind))(sketch, variant);
}

} // namespace brontar::art
