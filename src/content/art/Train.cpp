/*
 * Models the carriage and two parts for it, an axle and a lit doorway, each built on first request
 * and kept. The parts fetch the carriage while they are built, so the three can be asked for in
 * any order.
 */
#include "content/art/Train.h"

#include "content/art/Palette.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

constexpr float kWidth = 2.9f, kEnd = 5.7f, kFloor = 0.6f, kWaist = 1.7f, kRoof = 3.3f, kRake = 0.6f;

Piece designCarriage() {
    Modeller m;
    m.paint(kCherry).block(kUp * kFloor, {kWidth, kWaist - kFloor, 2 * kEnd});
    m.paint(kSnow).taperedBox(kUp * kWaist, {kWidth, 2 * kEnd}, {kWidth, 2 * (kEnd - kRake)}, kRoof - kWaist);
    m.paint(kSteel).taperedBox(kUp * kRoof, {kWidth, 2 * (kEnd - kRake)}, {kWidth - 0.9f, 2 * kEnd - 2.4f}, 0.3f);
    m.paint(kGunmetal).block({0, kRoof + 0.3f, -2}, {1.3f, 0.3f, 2.2f});
    m.paint(kSunflower).plates({0, 1.65f, 0}, {1.5f, 2.1f}, kWidth + 0.04f, 90);
    // Modelled twice, half a turn apart, so that both ends match.
    m.around(2, [&](int) {
        m.paint(kDarkGlass);
        for (const float z : {1.9f, 3.8f}) m.plates({0, 2.45f, z}, {1.5f, 0.95f}, kWidth + 0.04f, 90);
        // Follows the slope of the end wall, about 3 cm in front of it: at a height of 2 m the
        // wall is at 5.59 m and the glass at 5.62 m.
        m.quad({1.15f, 2, kEnd - 0.08f}, {1.15f, 3.05f, kEnd - 0.47f}, {-1.15f, 3.05f, kEnd - 0.47f},
               {-1.15f, 2, kEnd - 0.08f});
        m.neon(kLemon).bothSides([&] { m.plate({0.9f, 1.2f, kEnd + 0.02f}, {0.45f, 0.3f}); });
        m.paint(kCharcoal).block({0, 0.2f, kBogieOffset}, {2, kFloor - 0.2f, 2.2f});
    });
    return makePiece("Carriage", m.build(), kCherry);
}

} // namespace

const Piece& carriageArt() {
    static const Piece carriage = designCarriage();
    return carriage;
}

const Piece& carriageAxleArt() {
    static const Piece axle =
        partOf(carriageArt(), "Axle", Modeller().axle(kZero, kCarriageWheelRadius, 2.4f, 6).build());
    return axle;
}

const Piece& openCarriageDoorArt() {
    // At 1.5 m from the middle it lies 3 cm outside the closed door, so the two do not flicker
    // through each other.
    static const Piece door =
        partOf(carriageArt(), "OpenDoor",
               Modeller().neon(kLamplight).plate({-kWidth / 2 - 0.05f, 1.65f, 0}, {1.3f, 2}, -90).build());
    return door;
}

} // namespace brontar::art
