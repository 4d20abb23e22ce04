/*
 * Builds the models of the armoured vehicles and places them in a scene as jointed rigs. A design
 * function fills a Parts with separate hull, turret and barrel geometry and the pivots that join
 * them. designArmour turns this into three moving meshes and one merged mesh, and armourArt caches
 * the result, so a kind is modelled on its first use only. placeArmour nests objects at the same
 * pivots, which keeps the rig and the merged mesh in agreement.
 */
#include "content/art/Cache.h"
#include "content/art/Tracks.h"
#include "content/art/Vehicles.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

/// Each part is modelled around its own pivot.
struct Parts {
    const char* name;
    Color color;
    // A chain of offsets: the turret pivot is measured from the hull's origin, the barrel pivot
    // from the turret pivot, and the muzzle from the barrel pivot. The battle tank's muzzle thus
    // rests at height 1.7 + 0.55 = 2.25 and at z = -0.2 + 1.1 + 3.8 = 4.7.
    Vec3 turretPivot, barrelPivot, muzzle;
    Modeller hull, turret, barrel;
};

// The slab is one track width narrower than size.x, so its sides end on the centre lines of the
// tracks, and the outer track faces lie at size.x / 2. Turrets pivot at size.y, the height of the
// deck.
void addTrackedHull(Modeller& m, Vec3 size, Color color) {
    const float end = size.z / 2;
    m.paint(color).slab({{0.4f - end, 0.45f},
                         {-end, 1.2f},
                         {0.4f - end, size.y},
                         {end - 1.7f, size.y},
                         {end, 1.05f},
                         {end - 0.6f, 0.45f}},
                        size.x - kTrackWidth);
    m.bothSides([&] {
        const Vec3 base((size.x - kTrackWidth) / 2, 0, 0);
        const Vec2 bottom(kTrackWidth, size.z - 2 * kTrackOverhang), top(kTrackWidth, size.z);
        m.wear(Picture::TankTrack).taperedBox(base, bottom, top, kTrackHeight, {0, 0}, kRightFace);
        // No top face is needed here, because the mudguard added next covers it.
        m.paint(kCharcoal).taperedBox(base, bottom, top, kTrackHeight, {0, 0}, kFrontFace | kBackFace | kLeftFace);
        m.paint(color.shaded(0.85f))
            .taperedBox(base + kUp * kTrackHeight, top + 2 * kMudguardRim, top - Vec2(0.1f, 0.9f), 0.25f, {0, 0},
                        kNoBottom);
        m.lamp().plate({size.x * 0.25f, 1.2f, end + 0.02f}, {0.4f, 0.22f});
    });
    m.wear(Picture::Fan, 0, color).ground({0, size.y + 0.02f, 1.1f - end}, {1.8f, 1.1f});
}

void addGun(Modeller& m, float x, float length, float radius, Color color) {
    const auto at = [&](float share, float thickness, Color paint) {
        return TubePoint{{x, 0, length * share}, radius * thickness, 1, paint};
    };
    m.paint(kWhite).tube({at(0, 1.6f, color), at(0.25f, 1, color), at(0.85f, 1, kGunmetal), at(0.87f, 1.5f, kGunmetal),
                          at(1, 1.5f, kCharcoal)},
                         5, Caps::End);
}

void addRoundels(Modeller& m, Vec3 centre, float radius) {
    m.bothSides([&] {
        m.paint(kNavy).disc(centre, kRight, radius, 6);
        m.paint(kSunflower).disc(centre + kRight * 0.02f, kRight, radius * 0.75f, 3);
    });
}

Parts battleTank() {
    Parts p{"BattleTank", kOlive, {0, 1.7f, -0.2f}, {0, 0.55f, 1.1f}, {0, 0, 3.8f}};
    addTrackedHull(p.hull, {3.6f, 1.7f, 6.2f}, kOlive);
    p.turret.paint(kOlive.shaded(1.15f)).lathe(kZero, {{1.3f, 0}, {1.5f, 0.35f}, {1.05f, 1.1f}}, 8, Caps::End);
    p.turret.paint(kKhaki).post({-0.35f, 1.1f, -0.2f}, 0.45f, 0.2f, 6).box({0, 0.55f, -1.55f}, {1.5f, 0.55f, 0.6f});
    p.turret.paint(kCharcoal).cone({0.7f, 1, -0.6f}, {0.7f, 2.8f, -0.9f}, 0.05f, 3, Caps::None);
    addRoundels(p.turret, {1.36f, 0.6f, 0}, 0.3f);
    addGun(p.barrel, 0, p.muzzle.z, 0.2f, kOlive);
    return p;
}

Parts heavyTank() {
    Parts p{"HeavyTank", kKhaki, {0, 1.85f, -0.4f}, {0, 0.6f, 1.4f}, {0, 0, 4.4f}};
    addTrackedHull(p.hull, {4.2f, 1.85f, 7.2f}, kKhaki);
    p.turret.paint(kKhaki.shaded(1.08f))
        .slab({{-2, 0.3f}, {-1.9f, 1.2f}, {0.9f, 1.2f}, {1.8f, 0.5f}, {1.3f, 0}, {-1.3f, 0}}, 2.8f);
    p.turret.paint(kBark)
        .post({0.6f, 1.2f, -0.5f}, 0.5f, 0.25f, 6)
        .paint(kGunmetal)
        .block({-0.75f, 1.2f, -0.9f}, {0.9f, 0.55f, 1.5f});
    addRoundels(p.turret, {1.42f, 0.65f, -0.3f}, 0.42f);
    // There are two guns but one muzzle, at x = 0, midway between them.
    for (float x : {-0.45f, 0.45f}) addGun(p.barrel, x, p.muzzle.z, 0.19f, kKhaki);
    return p;
}

Parts turretGun() {
    Parts p{"TurretGun", kSlate, {0, 1.6f, 0}, {0, 1.1f, 0.2f}, {0, 0, 4}};
    p.hull.paint(kConcrete).lathe(kZero, {{2.8f, 0}, {2.3f, 1.1f}}, 8, Caps::End);
    p.hull.wear(Picture::Hazard).cylinder(kUp * 1.1f, kUp * 1.6f, 1.7f, 8, Caps::None);
    p.hull.paint(kGunmetal).disc(kUp * 1.6f, kUp, 1.7f, 8);
    p.turret.paint(kSlate).slab({{-1.3f, 0}, {-1.3f, 1.5f}, {-0.7f, 2}, {0.5f, 2}, {1.3f, 1}, {1.2f, 0}}, 1.7f);
    p.turret.neon(kCherry).block({0, 2, -0.2f}, {0.5f, 0.3f, 0.5f});
    p.barrel.bothSides([&] {
        p.barrel.paint(kCherry).box({1.2f, 0, 0}, {0.7f, 0.9f, 1.8f});
        addGun(p.barrel, 1.2f, p.muzzle.z, 0.17f, kSteel);
    });
    return p;
}

Parts jeep() {
    Parts p{"Jeep", kOlive, {0, 1.3f, -1}, {0, 1.15f, 0}, {0, 0, 1.8f}};
    Modeller& m = p.hull;
    m.paint(kOlive).slab({{-2.1f, 0.45f}, {-2.1f, 1.3f}, {0.7f, 1.3f}, {2.1f, 1.15f}, {2.1f, 0.45f}}, 1.9f);
    m.cabin({0, 1.3f, 0.35f}, {1.8f, 1.1f}, {1.7f, 0.7f}, 0.7f, -0.15f, kOnePane)
        .paint(kCharcoal)
        .ground({0, 1.32f, -1.15f}, {1.5f, 1.6f});
    m.wear(Picture::CarNose).plate({0, 0.8f, 2.12f}, {1.7f, 0.6f});
    for (float z : {-1.3f, 1.3f}) m.axle({0, 0.52f, z}, 0.55f, 2.2f);
    addRoundels(m, {0.97f, 0.9f, 0}, 0.3f);
    p.turret.paint(kGunmetal).beam(kZero, kUp * 1.1f, 0.2f);
    p.barrel.paint(kKhaki).box({0, 0, 0.3f}, {1, 0.6f, 0.08f});
    p.barrel.paint(kGunmetal).box({0, 0, -0.2f}, {0.3f, 0.3f, 0.9f});
    addGun(p.barrel, 0, p.muzzle.z, 0.08f, kGunmetal);
    return p;
}

Parts rocketTruck() {
    Parts p{"RocketTruck", kOlive, {0, 1.4f, -1.7f}, {0, 1.6f, 0}, {0, 0, 2.6f}};
    Modeller& m = p.hull;
    m.paint(kOlive).box({0, 1, 0}, {2.3f, 0.8f, 7});
    m.cabin({0, 1.4f, 2.45f}, {2.3f, 2.1f}, {2.1f, 1.6f}, 1.05f, -0.2f);
    m.wear(Picture::CarNose).plate({0, 1, 3.52f}, {2.1f, 0.7f});
    for (float z : {-2.5f, -1.2f, 2.3f}) m.axle({0, 0.56f, z}, 0.6f, 2.55f);
    addRoundels(m, {1.17f, 1, 0.6f}, 0.32f);
    p.turret.paint(kGunmetal).taperedBox(kZero, {1.6f, 1.8f}, {1, 0.6f}, 1.2f, {0, 0}, kSideFaces);
    p.barrel.wear(Picture::Ribs, 0, kKhaki).box({0, 0, 0.2f}, {2.1f, 1.2f, 3.6f});
    p.barrel.paint(kCherry);
    // The launcher box ends at z = 0.2 + 3.6 / 2 = 2, which is where these six cones start.
    for (float x : {-0.68f, 0.0f, 0.68f})
        for (float y : {-0.3f, 0.3f}) p.barrel.cone({x, y, 2}, {x, y, 2.7f}, 0.28f, 4, Caps::None);
    return p;
}

ArmourArt designArmour(Armour armour) {
    // Indexed by the enum's value, so this list has to follow the order of Armour. A value past
    // the end makes at() throw.
    static constexpr std::array kDesigns{battleTank, heavyTank, turretGun, jeep, rocketTruck};
    const Parts p = kDesigns.at(std::size_t(armour))();
    ArmourArt art{{}, p.hull.build(), p.turret.build(), p.barrel.build(), p.turretPivot, p.barrelPivot, p.muzzle};
    Modeller whole = p.hull;
    // The translations add up as the nested objects in placeArmour do: the second starts from the
    // turret's pivot, not from the hull's origin.
    whole.translate(p.turretPivot).append(*art.turret).translate(p.barrelPivot).append(*art.barrel);
    // Assigns the Piece base alone, which was left empty above; the three meshes and the pivots
    // stay as they are.
    static_cast<Piece&>(art) = makePiece(p.name, whole.build(), p.color);
    // The gun and the aerial are nothing to collide with.
    const Vec3 hull = art.hull->bounds().size();
    art.size = {hull.x, p.turretPivot.y + p.barrelPivot.y + 0.6f, hull.z};
    return art;
}

} // namespace

const ArmourArt& armourArt(Armour armour) {
    static Cache<Armour, ArmourArt> made;
    return made.get(armour, [&] { return designArmour(armour); });
}

// Turning the turret object also carries the barrel and the muzzle, because they are its
// descendants. The scale is given to the root alone and reaches the others through the hierarchy.
ArmourRig placeArmour(Object& parent, Armour armour, Pose localPose, float scale) {
    const ArmourArt& art = armourArt(armour);
    Object& root = place(parent, partOf(art, art.name, art.hull), localPose, scale);
    Object& turret = place(root, partOf(art, "Turret", art.turret), {art.turretPivot});
    Object& barrel = place(turret, partOf(art, "Barrel", art.barrel), {art.barrelPivot});
    return {root, art, turret, barrel, barrel.create("Muzzle", art.muzzle)};
}

} // namespace brontar::art
