/*
 * Assembles people on one common skeleton and models what they hold or hang from. Bodies come as a
 * near and a far mesh bound to the same bones, and weapons and canopies are modelled on first
 * request, then shared. The muzzle table serves both the shape of a weapon and its "Muzzle" child,
 * so the two agree.
 */
#include "content/art/People.h"

#include "content/art/Cache.h"
#include "content/art/Palette.h"
#include "content/art/figures/PersonBody.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::art {
namespace {

using namespace palette;

/// In metres from the camera.
constexpr float kFarMeshDistance = 35, kPoseDistance = 110;

/// In the order of `HandWeapon`.
constexpr std::array<Vec3, 4> kMuzzles{{{0, .08, .24}, {0, .08, .72}, {0, .08, .68}, {0, .16, .72}}};

MeshPtr modelWeapon(HandWeapon kind) {
    // `bore` lies above the grip at the muzzle's height, so barrels drawn from one to the other
    // run level along z.
    const Vec3 muzzle = kMuzzles.at(std::size_t(kind)), bore{0, muzzle.y, 0};
    MeshBuilder b;
    // The grip is common to all kinds. A colour stays in force until the next one is set, so the
    // rifle's barrel, drawn first, is charcoal too.
    b.color(kCharcoal).taperedBox({0, -.07, -.02}, {.04, .06}, {.04, .06}, .14, {0, .03});
    switch (kind) {
    case HandWeapon::Pistol: b.color(kSteel).box(bore + kForward * .09f, {.045, .06, .3}); break;
    case HandWeapon::Rifle:
        b.cylinder(bore, muzzle, .017, 5).taperedBox({0, -.1, .2}, {.035, .07}, {.035, .07}, .15, {0, -.04});
        b.box({0, .145, .1}, {.03, .04, .14}).color(kGunmetal).box(bore + kForward * .12f, {.055, .09, .36});
        b.color(kKhaki).box({0, .08, .4}, {.06, .07, .2}).box({0, .055, -.17}, {.045, .11, .22});
        break;
    case HandWeapon::Shotgun:
        for (const float x : {-.02f, .02f}) b.color(kSteel).cylinder(bore + kRight * x, muzzle + kRight * x, .022, 5);
        b.color(kWood).box({0, .05, .33}, {.075, .055, .24}).box({0, .045, -.13}, {.05, .11, .3});
        break;
    case HandWeapon::RocketLauncher:
        b.color(kOlive).tube(
            {{bore - kForward * .5f, .1}, {bore - kForward * .35f, .065}, {bore + kForward * .5f, .065}}, 7);
        // The warhead swells out of the tube and tapers to a point 6 cm beyond the muzzle.
        b.color(kCherry).tube(
            {{bore + kForward * .5f, .05}, {bore + kForward * .58f, .09}, {muzzle + kForward * .06f, 0}}, 7);
        b.color(kCharcoal).box({-.07, .24, .15}, {.04, .08, .1});
        break;
    }
    return b.build();
}

/// An arched wing of striped cells, with lines down to the two hands.
MeshPtr modelParachute(Color color) {
    constexpr int kCells = 9;
    constexpr float kRadius = 3.4f, kArcDegrees = 104;
    constexpr Vec3 kHub{0, 1.9, 0}, kGrip{.3, 1.72, .1};
    MeshBuilder b;
    std::vector<LoftRing> ribs;
    for (int rib = 0; rib <= kCells; ++rib) {
        // `across` runs from -0.5 to 0.5 over the wing. `chord` is half the depth from nose to
        // tail: 1.15 in the middle, 0.8 at the tips.
        const float across = float(rib) / kCells - .5f, chord = 1.15f - 1.4f * across * across;
        const Vec3 out = aroundAxis(kForward, -across * kArcDegrees) * kUp, middle = kHub + out * kRadius;
        const Vec3 nose = middle + kForward * chord, tail = middle - kForward * chord;
        ribs.push_back(
            {{nose, tail, middle + out * .3f - kForward * .2f, middle + out * .34f + kForward * (chord * .65f)},
             rib % 2 == 0 ? color : kSnow});
        // Only ribs 0, 3, 6 and 9 carry lines, one from the nose and one from the tail, which
        // makes eight in all.
        if (rib % 3 != 0) continue;
        // The grip is mirrored for the left half of the wing, so each hand holds the four lines of
        // its own side.
        for (const Vec3& edge : {nose, tail})
            b.color(kSnow).cylinder(kGrip * Vec3(across < 0 ? -1 : 1, 1, 1), edge, .012, 3, Caps::None);
    }
    // The glow is set after the lines are added, so only the cloth takes it.
    return b.glow(.4).loft(ribs).build();
}

} // namespace

Person buildPerson(Object& parent, Outfit outfit, int variant) {
    const Skeleton& body = personSkeleton();
    Object& root = parent.create("Person");
    const std::vector<Ref<Object>> bones = body.assemble(root);
    auto& model = root.add<SkinnedModel>(personMesh(outfit, variant, false));
    model.addFarMesh(kFarMeshDistance, personMesh(outfit, variant, true));
    model.bind(bones);
    // The hand given out is a "Grip" object 4 cm along the hand bone, not the bone itself; a
    // weapon added to it therefore sits in the grip.
    return {root, bones[kHead], bones[kChest], bones[kHand]->create("Grip", {0, -.04, 0}), model};
}

Animator& animatePerson(Object& owner, const Person& person) {
    // The animator lives on `owner` but drives the person's rig, so the two may be different
    // objects.
    auto& animator = owner.add<Animator>(personGraph(), person.root);
    animator.poseDistance = kPoseDistance;
    return animator;
}

MeshPtr handWeaponMesh(HandWeapon kind) {
    static Cache<HandWeapon, MeshPtr> meshes;
    return meshes.get(kind, [kind] { return modelWeapon(kind); });
}

Object& addHandWeapon(Object& hand, HandWeapon kind) {
    Object& weapon = hand.create("Weapon");
    weapon.add<Model>(handWeaponMesh(kind));
    weapon.create("Muzzle", kMuzzles.at(std::size_t(kind)));
    return weapon;
}

Object& addParachute(Object& root, Color color) {
    static Cache<std::array<float, 3>, MeshPtr> meshes;
    Object& canopy = root.create("Parachute");
    // The key holds red, green and blue only, so colours that differ in nothing else but opacity
    // share a mesh.
    canopy.add<Model>(meshes.get({color.r, color.g, color.b}, [color] { return modelParachute(color); }));
    return canopy;
}

} // namespace brontar::art
