/*
 * Models the things to collect and the cargo canopies. Most pickups are tokens: a standing disc
 * with a flat emblem on both faces, drawn by one helper from outlines in the disc's plane. A
 * pickup is modelled when first asked for and kept, and placing one adds a spinner to the new
 * object.
 */
#include "content/art/Pickups.h"

#include "content/art/Cache.h"
#include "content/art/Spinner.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

// One turn takes about 2.6 s.
constexpr float kDegreesPerSecond = 140;
/// They must catch the eye from further off than their size suggests.
constexpr float kDrawDistance = 160;
constexpr float kGlow = 0.9f;
constexpr Vec3 kMiddle{0, 0.5f, 0};

// Sets the paint and glow for the shapes that follow, so it must come before them.
Modeller& shine(Modeller& m, Color color) {
    m.paint(color).glow(kGlow);
    return m;
}

// Degrees count from straight up towards positive x: `polar(90, 0.4f)` is (0.4, 0).
Vec2 polar(float degrees, float radius) {
    return Vec2(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)) * radius;
}

/// A thick disc on edge, with the same flat emblem on each face.
void addToken(Modeller& m, Color rim, Color face, Color ink, const std::vector<std::vector<Vec2>>& emblem) {
    constexpr float kHalf = 0.1f;
    // Lifts the disc by its radius, so that it stands on the origin.
    m.translate(kMiddle);
    shine(m, rim).cylinder(kForward * -kHalf, kForward * kHalf, 0.5f, 10, Caps::None);
    // The second pass is half a turn round, which gives the back its own face and emblem.
    m.around(2, [&](int) {
        shine(m, face).disc(kForward * kHalf, kForward, 0.5f, 10);
        for (const std::vector<Vec2>& shape : emblem) {
            std::vector<Vec3> outline;
            // Mirroring x reverses the direction of the outline. The emblems here are all listed
            // clockwise, and a new one should be too. The extra 0.015 keeps the ink in front of
            // the face, where it would otherwise flicker against it.
            for (Vec2 point : shape) outline.emplace_back(-point.x, point.y, kHalf + 0.015f);
            shine(m, ink).polygon(outline);
        }
    });
}

Piece radiation() {
    std::vector<std::vector<Vec2>> trefoil{{polar(0, 0.08f), polar(90, 0.08f), polar(180, 0.08f), polar(270, 0.08f)}};
    // Each blade spans 60 degrees and leaves a gap as wide. It starts at 0.12, clear of the hub,
    // which ends at 0.08.
    for (float blade : {60.0f, 180.0f, 300.0f})
        trefoil.push_back({polar(blade - 30, 0.12f), polar(blade - 30, 0.41f), polar(blade, 0.42f),
                           polar(blade + 30, 0.41f), polar(blade + 30, 0.12f)});
    Modeller m;
    addToken(m, kLeaf, kRadioactive, kCharcoal, trefoil);
    return makePiece("Radiation", m.build(), kRadioactive);
}

Piece rage() {
    Modeller m;
    addToken(m, kViolet.shaded(0.7f), kViolet, kSunflower,
             {{{0.16f, 0.42f}, {0.05f, 0.08f}, {0.26f, 0.08f}, {-0.16f, -0.42f}, {-0.05f, -0.08f}, {-0.26f, -0.08f}}});
    return makePiece("Rage", m.build(), kViolet);
}

Piece fire() {
    Modeller m;
    addToken(m, kCherry.shaded(0.7f), kCherry, kSunflower,
             {{{0.03f, 0.42f},
               {0.12f, 0.12f},
               {0.22f, 0.2f},
               {0.29f, -0.12f},
               {0.15f, -0.35f},
               {-0.15f, -0.35f},
               {-0.29f, -0.12f},
               {-0.2f, 0.14f},
               {-0.13f, 0.05f}}});
    return makePiece("Fire", m.build(), kFlame);
}

Piece coin() {
    std::vector<Vec2> star;
    // Even corners are the five points, odd ones the notches between them; corner 0 points
    // straight up.
    for (int i = 0; i < 10; ++i) star.push_back(polar(36.0f * float(i), i % 2 ? 0.16f : 0.36f));
    Modeller m;
    addToken(m, kOrange, kGold, kOrange, {star});
    return makePiece("Coin", m.build(), kGold);
}

Piece health() {
    Modeller m;
    const auto bar = [](float x, float y) { return std::vector<Vec2>{{-x, -y}, {-x, y}, {x, y}, {x, -y}}; };
    // The two bars overlap in one plane, which does not show because they share one ink.
    addToken(m, kLeaf, kSnow, kLeaf, {bar(0.33f, 0.11f), bar(0.11f, 0.33f)});
    return makePiece("Health", m.build(), kLeaf);
}

Piece banana() {
    std::vector<TubePoint> path;
    for (float radius : {0.03f, 0.11f, 0.15f, 0.15f, 0.12f, 0.04f, 0.04f}) {
        // `path.size()` is the number of the point about to be added, so the angle runs from 130
        // to 286 degrees, through the bottom of the circle. There the skin just reaches the
        // ground: 0.7 - 0.55 - 0.15 = 0.
        const Vec2 point = polar(130 + 26.0f * float(path.size()), 0.55f);
        path.push_back({{point.x, 0.7f + point.y, 0}, radius, 1, path.size() < 5 ? rgb(0xFFE135) : kBark});
    }
    Modeller m;
    shine(m, kWhite).tube(path, 5);
    return makePiece("Banana", m.build(), kSunflower);
}

Piece lootbox() {
    Modeller m;
    m.wear(Picture::Planks, 0, kOrange).glow(kGlow / 2).box(kMiddle, kOne);
    // The bands stand out 0.02 from the crate on each side, so their faces never coincide with its
    // own.
    shine(m, kGold).box(kMiddle, {0.2f, 1.04f, 1.04f}).box(kMiddle, {1.04f, 1.04f, 0.2f});
    return makePiece("Lootbox", m.build(), kOrange);
}

Piece parachute(Color first, Color second) {
    constexpr int kGores = 8;
    // Radius and height of a seam, from the rim to the top.
    static constexpr Vec2 kProfile[] = {{1.5f, 2.3f}, {1.15f, 3.1f}, {0, 3.5f}};
    const Quat nextSeam = aroundAxis(kUp, 360.0f / kGores);
    Modeller m;
    m.around(kGores, [&](int gore) {
        const auto seam = [](std::size_t i) { return Vec3(0, kProfile[i].y, kProfile[i].x); };
        m.paint(gore % 2 ? first : second).glow(kGlow / 3);
        // Neighbouring gores share their seams exactly, so no gap opens. In the upper sheet both
        // top corners lie on the axis, which makes it a triangle.
        for (std::size_t i : {0, 1}) m.sheet({seam(i), seam(i + 1), nextSeam * seam(i + 1), nextSeam * seam(i)});
        // Every second seam has a line, four in all.
        if (gore % 2) m.paint(kSnow).cone(seam(0), kZero, 0.04f, 3, Caps::None);
    });
    return makePiece("Parachute", m.build(), first);
}

} // namespace

const Piece& pickupArt(Pickup pickup) {
    // In the order of `Pickup`, whose value is the index: a new pickup needs its design at the
    // same position.
    static constexpr std::array kDesigns{radiation, rage, fire, coin, health, banana, lootbox};
    static Cache<Pickup, Piece> made;
    return made.get(pickup, [&] {
        Piece piece = kDesigns.at(std::size_t(pickup))();
        // Set before the piece is cached, so whoever asks gets it with the distance in place.
        piece.drawDistance = kDrawDistance;
        return piece;
    });
}

Object& placePickup(Object& parent, Pickup pickup, Pose localPose, float scale) {
    Object& object = place(parent, pickupArt(pickup), localPose, scale);
    object.add<Spinner>(kUp * kDegreesPerSecond);
    return object;
}

const Piece& parachuteArt(int variant) {
    static const std::array made{parachute(kCherry, kSnow), parachute(kOlive, kKhaki)};
    // Variants alternate between the two canopies, so variant 2 is the bright one again.
    return made[std::size_t(variant) % made.size()];
}

} // namespace brontar::art
