/*
 * Models five aircraft from simple shapes and places them in a scene. A design function fills a
 * `Parts` with a body, separate rotors and muzzle points; `designAircraft` turns that into art
 * with two meshes, one of the whole aircraft and one of the body alone. `placeAircraft` uses the
 * body and adds the rotors as child objects, so that they can turn. The noses point along positive
 * z, and x 0 is the middle.
 */
#include "content/art/Cache.h"
#include "content/art/Spinner.h"
#include "content/art/Vehicles.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

/// Degrees a second. A real rotor's speed would only flicker.
constexpr float kRotorSpeed = 1000;

struct Parts {
    const char* name;
    Color color;
    /// Of the fuselage.
    Vec3 size;
    Modeller body;
    // Kept out of `body`, or they could not spin apart from it.
    std::vector<AircraftArt::Rotor> rotors;
    std::vector<Vec3> muzzles;
};

// The mesh is built around the origin and turned to `axis`. The hub is kept beside it, so that the
// mesh can spin about its own centre.
void addRotor(Parts& p, Vec3 hub, Vec3 axis, float radius, int blades, Color tips) {
    Modeller m;
    m.rotate(rotationBetween(kUp, axis));
    m.paint(kGunmetal).cone(kUp * -0.05f, kUp * 0.4f, 0.15f + radius * 0.05f, 4, Caps::None);
    // Blades widen with the rotor: radius 5.4 gives a half width of about 0.27, radius 1 gives
    // 0.115. The tips' colour takes the last 15 percent of the length.
    const float half = 0.08f + radius * 0.035f;
    const auto blade = [&](Color color, float from, float to) {
        m.paint(color).sheet({{-half, 0, from}, {-half, 0, to}, {half, 0, to}, {half, 0, from}});
    };
    m.around(blades, [&](int) {
        blade(kCharcoal, 0, radius * 0.85f);
        blade(tips, radius * 0.85f, radius);
    });
    p.rotors.push_back({m.build(), hub, axis});
}

/// A wing or fin from the middle of its root to the middle of its tip.
void addWing(Modeller& m, Vec3 root, float rootChord, Vec3 tip, float tipChord) {
    // At right angles to both the span and the forward direction, so a level wing is thick upwards
    // and a fin sideways. The tip must not lie straight ahead of the root or behind it, where the
    // cross product is zero.
    const Vec3 thick = normalized(cross(tip - root, kForward));
    const auto section = [&](Vec3 centre, float chord) {
        const Vec3 front = kForward * (chord / 2), bulge = thick * (chord * 0.06f);
        // Four points make a flattened diamond, thickest a fifth of the chord ahead of the middle.
        // A chord of 5 reaches 2.5 to the front and to the back, and bulges 0.3 to each side.
        return LoftRing{{centre + front, centre + front * 0.4f + bulge, centre - front, centre + front * 0.4f - bulge}};
    };
    m.loft({section(root, rootChord), section(tip, tipChord)}, Caps::End);
}

void addSkids(Modeller& m, float x) {
    m.paint(kGunmetal).bothSides([&] {
        m.tube({{{x, 0.1f, -1.5f}, 0.1f}, {{x, 0.1f, 1.7f}, 0.1f}, {{x, 0.4f, 2.2f}, 0.1f}}, 3, Caps::None);
        for (float z : {-0.8f, 1.0f}) m.cylinder({x, 0.1f, z}, {x * 0.5f, 1, z}, 0.08f, 3, Caps::None);
    });
}

void addMissile(Modeller& m, Vec3 nose, float length, float radius) {
    // The nose narrows over three radii: on a missile 2.1 long with radius 0.27, that is the last
    // 0.81.
    m.paint(kSnow).tube(
        {{nose - kForward * length, radius}, {nose - kForward * (radius * 3), radius, 1, kCherry}, {nose, 0}}, 5,
        Caps::Start);
}

TubePoint station(float z, float y, float radius, float tallness = 1, std::optional<Color> color = {}) {
    return {{0, y, z}, radius, tallness, color};
}

Parts gunship() {
    Parts p{"Gunship", kOlive, {2.4f, 3.2f, 8}};
    Modeller& m = p.body;
    m.paint(kOlive).tube({station(-6.2f, 2.1f, 0.18f), station(-2.2f, 1.85f, 0.45f, 1.2f),
                          station(-1, 1.7f, 0.95f, 1.2f), station(1.8f, 1.5f, 0.9f, 1.05f),
                          station(3.2f, 1.2f, 0.55f, 0.9f, kCharcoal), station(3.8f, 1.1f, 0.1f)},
                         6);
    addWing(m, {0, 2, -5.8f}, 1.3f, {0, 3.6f, -6.5f}, 0.7f);
    m.paint(kGlass).ellipsoid({0, 2.1f, 1.6f}, {0.68f, 0.75f, 1.45f}, 6, 4);
    m.paint(kGunmetal).beam({0, 2.6f, 0}, {0, 3.3f, 0}, 0.3f).beam({0, 0.6f, 2.6f}, {0, 0.6f, 4.1f}, 0.14f);
    m.bothSides([&] {
        m.paint(kKhaki).cylinder({0.7f, 2.55f, -1.5f}, {0.7f, 2.55f, 0.5f}, 0.38f, 5);
        addWing(m.paint(kOlive), {0.6f, 1.6f, 0}, 1.3f, {2.3f, 1.45f, -0.1f}, 0.9f);
        addMissile(m, {1.9f, 1.1f, 1.3f}, 2.1f, 0.27f);
    });
    addSkids(m, 1.1f);
    // The hub stands at the top of the mast, y 3.3, so the two must move together.
    addRotor(p, {0, 3.3f, 0}, kUp, 5.4f, 4, kSunflower);
    addRotor(p, {0.25f, 3, -6.3f}, kRight, 1, 3, kSunflower);
    // `bothSides` does not mirror these points, so each side is written out, 0.2 ahead of the
    // missiles' noses.
    p.muzzles = {{-1.9f, 1.1f, 1.5f}, {1.9f, 1.1f, 1.5f}};
    return p;
}

Parts rescueHelicopter() {
    Parts p{"RescueHelicopter", kCherry, {2.6f, 3.2f, 6.4f}};
    Modeller& m = p.body;
    m.paint(kCherry).tube(
        {station(-5.8f, 2.3f, 0.16f), station(-4.4f, 2.2f, 0.26f, 1, kSnow), station(-3.4f, 2.15f, 0.33f),
         station(-2.2f, 2.05f, 0.45f), station(-1, 1.8f, 1.25f, 1, kSnow), station(-0.3f, 1.75f, 1.32f),
         station(1.1f, 1.72f, 1.3f, 1, kGlass), station(2.2f, 1.55f, 0.95f, 1, kGlass), station(2.8f, 1.35f, 0.45f)},
        8);
    addWing(m, {0, 2.2f, -5.5f}, 1.1f, {0, 3.6f, -6}, 0.6f);
    m.paint(kSnow).taperedBox({0, 2.8f, -0.3f}, {1.1f, 2.2f}, {0.5f, 0.9f}, 0.6f, {0, 0.2f}, kNoBottom);
    m.wear(Picture::Glazing, kOnePane).plates({0, 1.85f, 0.4f}, {1, 0.7f}, 2.48f, 90);
    m.bothSides([&] {
        addWing(m.paint(kSnow), {0, 2.25f, -4.8f}, 0.7f, {1.1f, 2.25f, -4.9f}, 0.5f);
        addMissile(m, {1.35f, 0.85f, 1.2f}, 1.6f, 0.2f);
    });
    addSkids(m, 1.2f);
    addRotor(p, {0, 3.45f, 0}, kUp, 5, 3, kSnow);
    addRotor(p, {0.22f, 2.9f, -5.8f}, kRight, 0.9f, 2, kSnow);
    p.muzzles = {{-1.35f, 0.85f, 1.4f}, {1.35f, 0.85f, 1.4f}};
    return p;
}

Parts jetFighter() {
    Parts p{"JetFighter", kSteel, {9, 2.6f, 13}};
    Modeller& m = p.body;
    m.paint(kSteel).tube({station(-6, 1.3f, 0.7f, 0.9f, kGunmetal), station(-5, 1.3f, 1, 0.8f),
                          station(0.5f, 1.3f, 1.25f, 0.7f), station(4.4f, 1.3f, 0.6f, 1, kCherry), station(7, 1.1f, 0)},
                         6);
    m.paint(kDarkGlass).ellipsoid({0, 1.95f, 2.6f}, {0.5f, 0.55f, 1.6f}, 6, 4);
    m.neon(kFlame).cone({0, 1.3f, -6}, {0, 1.3f, -8.2f}, 0.5f, 5, Caps::None);
    m.bothSides([&] {
        addWing(m.paint(kSteel), {0.8f, 1.25f, -1}, 5.4f, {5, 1.15f, -3}, 1.2f);
        addWing(m, {0.6f, 1.3f, -5}, 2, {2.7f, 1.3f, -6}, 0.8f);
        addWing(m.paint(kCherry), {0.6f, 1.7f, -4.4f}, 2.4f, {1.2f, 3.9f, -5.7f}, 0.9f);
        addMissile(m, {3, 0.8f, 0.2f}, 3, 0.2f);
    });
    p.muzzles = {{-3, 0.8f, 0.5f}, {3, 0.8f, 0.5f}};
    return p;
}

/// The fuselage, tail and wheels that both large planes have.
void addWideBody(Modeller& m, Color color, Color fin) {
    // Smooth shading is for the round hull. It is switched off at the end so that it does not
    // carry over to the shapes added later.
    m.paint(color)
        .smooth()
        .tube({station(-14, 4.6f, 0.3f), station(-7, 3.3f, 2.2f), station(-5, 3.2f, 2.3f), station(8, 3.2f, 2.3f),
               station(10.6f, 3, 1.9f), station(12.4f, 2.6f, 1.1f), station(13.2f, 2.5f, 0)},
              10)
        .smooth(false);
    m.cabin({0, 4.05f, 10}, {3.2f, 3.6f}, {2.1f, 2.4f}, 1.3f, -0.7f);
    m.bothSides([&] { addWing(m, {0, 4.5f, -11.8f}, 3.2f, {5.6f, 4.8f, -13.2f}, 1.5f); });
    addWing(m.paint(fin), {0, 4.6f, -10.8f}, 5, {0, 10.4f, -13.4f}, 2);
    m.axle({0, 0.65f, -1.5f}, 0.7f, 3.6f).axle({0, 0.6f, 8.5f}, 0.65f, 0.8f);
}

Parts transportPlane() {
    Parts p{"TransportPlane", kOlive, {4.6f, 5.6f, 26}};
    Modeller& m = p.body;
    addWideBody(m, kOlive, kKhaki);
    // The hull is 4.6 across, so 4.64 puts the panes just outside its skin.
    m.wear(Picture::Glazing, kManyPanes).plates({0, 3.4f, 4.5f}, {5, 0.7f}, 4.64f, 90);
    m.paint(kCharcoal).plates({0, 2.9f, -4}, {1.6f, 2}, 4.66f, 90);
    m.bothSides([&] {
        addWing(m.paint(kOlive), {0, 5.3f, 1.5f}, 5.2f, {14, 5.6f, 1}, 2.9f);
        addWing(m.paint(kSunflower), {14, 5.6f, 1}, 2.9f, {16, 5.65f, 0.9f}, 2.4f);
        for (float x : {5.2f, 10.0f})
            m.paint(kKhaki).tube({{{x, 5, -0.5f}, 0.3f}, {{x, 4.9f, 2.5f}, 0.85f}, {{x, 4.9f, 4.6f}, 0.6f}}, 6);
    });
    // Rotors are not mirrored either, so the four hubs are listed, just ahead of the engines'
    // fronts at z 4.6. With a radius of 2.1, neighbours reach to x 7.3 and 7.9 and stay 0.6 apart.
    for (float x : {-10.0f, -5.2f, 5.2f, 10.0f}) addRotor(p, {x, 4.9f, 4.7f}, kForward, 2.1f, 3, kSunflower);
    return p;
}

Parts airliner() {
    Parts p{"Airliner", kSnow, {4.6f, 5.6f, 26}};
    Modeller& m = p.body;
    addWideBody(m, kSnow, kCobalt);
    // The two rows span z -5 to 1 and 1.5 to 7.5, within the stretch from -5 to 8 where the hull
    // keeps its radius of 2.3.
    for (float z : {-2.0f, 4.5f}) m.wear(Picture::Glazing, kManyPanes).plates({0, 3.55f, z}, {6, 0.6f}, 4.64f, 90);
    m.paint(kCobalt).plates({0, 2.8f, 1.4f}, {13, 0.5f}, 4.64f, 90);
    m.bothSides([&] {
        addWing(m.paint(kSnow), {1, 2.3f, 1}, 6, {14, 3.4f, -4}, 1.6f);
        addWing(m.paint(kCobalt), {14, 3.4f, -4}, 1.6f, {14.6f, 5, -4.9f}, 0.7f);
        // Capped at the rear only; the fan disc fills the front.
        m.tube({{{5.2f, 1.6f, -0.4f}, 0.55f}, {{5.2f, 1.6f, 1.5f}, 1}, {{5.2f, 1.6f, 3.2f}, 0.95f}}, 8, Caps::Start);
        m.wear(Picture::Fan).disc({5.2f, 1.6f, 3.2f}, kForward, 0.95f, 8);
    });
    return p;
}

AircraftArt designAircraft(Aircraft aircraft) {
    static constexpr std::array kDesigns{gunship, rescueHelicopter, jetFighter, transportPlane, airliner};
    // The designs must stand in the order of the `Aircraft` values. `at` throws for a value beyond
    // the list.
    const Parts p = kDesigns.at(std::size_t(aircraft))();
    Modeller whole = p.body;
    // Rotor meshes are already turned to their axes, so moving them to their hubs is enough.
    for (const AircraftArt::Rotor& rotor : p.rotors) whole.push().translate(rotor.hub).append(*rotor.mesh).pop();
    AircraftArt art{makePiece(p.name, whole.build(), p.color), p.body.build(), p.rotors, p.muzzles};
    // Written by hand in each design, so reshaping a body does not change it.
    art.size = p.size;
    return art;
}

// Axes are compared exactly, so a slightly tilted rotor would be called a propeller.
const char* rotorName(Vec3 axis) { return axis == kUp ? "Rotor" : axis == kRight ? "TailRotor" : "Propeller"; }

} // namespace

const AircraftArt& aircraftArt(Aircraft aircraft) {
    static Cache<Aircraft, AircraftArt> made;
    return made.get(aircraft, [&] { return designAircraft(aircraft); });
}

AircraftRig placeAircraft(Object& parent, Aircraft aircraft, Pose localPose, float scale, bool spinning) {
    const AircraftArt& art = aircraftArt(aircraft);
    AircraftRig rig{place(parent, partOf(art, art.name, art.body), localPose, scale), art};
    for (const AircraftArt::Rotor& rotor : art.rotors) {
        Object& object = place(rig.root, partOf(art, rotorName(rotor.axis), rotor.mesh), {rotor.hub});
        // About 2.8 turns a second. Without it the rotors are still placed, but stand still.
        if (spinning) object.add<Spinner>(rotor.axis * kRotorSpeed);
        rig.rotors.emplace_back(object);
    }
    // Empty objects under the aircraft's root. The transport plane and the airliner have none.
    for (Vec3 muzzle : art.muzzles) rig.muzzles.emplace_back(rig.root.create("Muzzle", muzzle));
    return rig;
}

} // namespace brontar::art
