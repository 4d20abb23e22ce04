// Sporgul: a three-eyed toadstool giant with dragging roots for arms.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kStalk = rgb(0xFFE9B0), kCap = rgb(0x1FA860), kCapRim = rgb(0x12704F), kGills = rgb(0xF59A4A);
constexpr Color kRoot = rgb(0x8A5A3A), kSpore = rgb(0xDFFF4A), kSprout = rgb(0xFF7F45);

/// One unit in radius, with its rim at the origin.
void cap(Sculptor& s) {
    // The underside is left open in the middle. Scaled by .33 in `sculpt`, the hole is about .1 in
    // radius, and the stalk, about .13 there, fills it.
    s.light(kGills, kHead, .6).lathe(kZero, {{.3, -.1}, {.96, 0}}, 14, Caps::None);
    s.hide(kCap, kHead)
        .tube({{{0, -.02, 0}, .95, 1, kCapRim},
               {{0, .06, 0}, 1.02, 1, kCapRim},
               {{0, .24, 0}, .85},
               {{0, .44, 0}, .52},
               {{0, .62, 0}, .22},
               {{0, .74, 0}, 0}},
              14, Caps::None);
    for (int spot = 0; spot < 12; ++spot) {
        // Spots 0, 3, 6 and 9 sit high on the cap, and the other eight in a ring lower down.
        const bool high = spot % 3 == 0;
        s.push()
            .rotate(0, 30.0f * float(spot) + 10, 0)
            .translate(high ? Vec3(0, .45, .47) : Vec3(0, .25, .8))
            .rotate(high ? 31 : 37, 0, 0);
        // Starts .01 below the spot's own origin, so that its open underside sinks into the cap.
        s.light(kSpore, kHead).lathe(kZero, {{spot % 3 == 1 ? .1f : .15f, -.01}, {.07, .06}}, 6, Caps::End).pop();
    }
}

void sprout(Sculptor& s, int bone, Vec3 base, Vec3 top, float radius) {
    s.soft(kStalk, bone).cylinder(base, top, radius * .35f, 4, Caps::None);
    // Adding two unit vectors points halfway between them, so the head leans half as far as its
    // stem: one leaning 59 degrees carries a head at about 30.
    s.soft(kSprout, bone).push().translate(top).rotate(rotationBetween(kUp, normalized(top - base) + kUp));
    s.lathe(kZero, {{radius, 0}, {radius * .7f, radius * .55f}, {0, radius * .8f}}, 7, Caps::Start).pop();
}

void limbs(Sculptor& s) {
    s.hide(kRoot, kArm).limb(kArm, {.055, .042, .04, .058, .066}, kStalk, kRoot);
    s.hide(kRoot, kHand).claws({.33, .29, .1}, {.04, 0, -.012}, {.01, -.13, .07}, {0, -.04, -.05}, .036);
    // No material is set, so this root stays on the hand with the claws above.
    s.horn({{.3, .3, .11}, {.25, .25, .16}, {.25, .19, .17}}, .028);
    sprout(s, kForearm, {.31, .42, 0}, {.39, .48, -.03}, .05);
    s.hide(kRoot, kThigh).limb(kThigh, {.085, .08, .066, .07, .08}, kStalk, kRoot);
    s.hide(kRoot, kFoot).dome({.14, 0, -.01}, {.098, .09, .105}, 7);
    s.claws({.14, .035, .05}, {.055, 0, 0}, {0, 0, .11}, {0, -.035, 0}, .036);
}

void sculpt(Sculptor& s) {
    s.hide(kStalk, kHips)
        .trunk({{{0, .23, 0}, .09},
                {{0, .3, 0}, .19},
                {{0, .41, .01}, .205},
                {{0, .54, .01}, .16},
                {{0, .64, .01}, .125}});
    // Starts at .58, inside the trunk, which ends at .64. The overlap hides the seam when the head
    // nods.
    s.hide(kStalk, kHead).tube({{{0, .58, .01}, .135}, {{0, .7, .02}, .135}, {{0, .83, 0}, .125}}, 10, Caps::None);
    s.hard(kGills, kChest).lathe({0, 0, .005}, {{.15, .52}, {.215, .5}, {.135, .59}}, 11, Caps::None);
    s.maw({{0, .635, .135}, {.11, .05, .11}, {.12, .06, .125}, kStalk, kStalk, 6, .03});
    // On the centre line, so it stays out of `bothSides`, which would lay a second eye over it.
    s.eye({{0, .755, .135}, .042, kSpore, kRoot, 0, 0});
    // Points are scaled first, then tilted, then moved. The tilt leans the cap back, and its tip
    // comes to about {0, 1.05, -.08}, just above the `back` spot.
    s.push().translate({0, .815, -.02}).rotate(-15, 0, 0).scale(.33);
    cap(s);
    s.pop();
    sprout(s, kHips, {.05, .38, -.17}, {.09, .45, -.28}, .075);
    sprout(s, kHips, {-.08, .33, -.15}, {-.14, .37, -.24}, .055);
    s.bothSides([&] {
        s.eye({{.078, .715, .118}, .033, kSpore, kRoot, 28});
        limbs(s);
    });
}

} // namespace

// With no tail, crest or fan given, those joints coincide with hips, head and chest, and are not
// posed. The cap therefore moves with the head alone.
Species sporgulSpecies() {
    return {.profile = {"Sporgul", "The creeping rot", kCap, kSpore},
            .body = {.hips{0, .32, 0},
                     .chest{0, .46, 0},
                     .head{0, .61, .01},
                     .jaw{0, .635, .09},
                     .arm{{.16, .53, .01}, {.29, .43, -.03}, {.33, .29, .09}},
                     .legs{{{.1, .32, 0}, {.14, .19, .08}, {.14, .06, -.01}}}},
            .mouth{0, .62, .25},
            .back{0, 1.02, -.08},
            .sculpt = sculpt,
            .suppleness = .8};
}

} // namespace brontar::art
