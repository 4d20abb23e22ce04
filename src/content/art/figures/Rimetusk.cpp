// Rimetusk: a four-legged, long-necked sea beast with a walrus's tusks and a glacier on its back.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kFur = rgb(0xEAF3FA), kShade = rgb(0xA9C6E2), kSkin = rgb(0x4F6C9E), kIce = rgb(0x3FD2FF);
constexpr Color kDeepIce = rgb(0x2A8FF0);

void glacier(Sculptor& s) {
    s.light(kIce, kHips, .55).crystal({0, .44, -.14}, {0, .84, -.24}, .08);
    // Keeps the ice colour and the bone set for the crystal before it.
    s.crystal({0, .4, -.29}, {0, .62, -.45}, .056);
    s.bothSides([&] {
        s.light(kDeepIce, kHips, .55).crystal({.07, .44, -.07}, {.21, .7, -.11}, .058);
        s.crystal({.07, .42, -.22}, {.2, .65, -.34}, .055);
        s.light(kIce, kHips, .55).crystal({.13, .4, -.15}, {.29, .54, -.2}, .04);
        // This crystal grows from the shoulder joint itself, at {.16, .65, .13}, and is bound to
        // the arm so that it moves with it instead of staying behind on the back.
        s.light(kIce, kArm, .55).crystal({.16, .65, .13}, {.27, .79, .09}, .04);
    });
}

void head(Sculptor& s) {
    s.hide(kFur, kHead).ellipsoid({0, .86, .2}, {.112, .1, .11}, 9, 5);
    // Level with the jaw's joint at .805; the two should be moved together.
    s.maw({{0, .805, .26}, {.09, .06, .095}, {.075, .055, .09}, kSkin, kSkin, 4, .02});
    s.soft(kPupil, kHead).ellipsoid({0, .862, .345}, {.03, .018, .02}, 6, 3);
    // On the middle line, so it stays outside bothSides(), which would make it twice.
    s.light(kIce, kHead, .55).crystal({0, .93, .21}, {0, 1.07, .22}, .03);
    s.bothSides([&] {
        s.eye({{.058, .897, .275}, .031, kIce, kSkin});
        s.soft(kShade, kHead).ellipsoid({.048, .826, .325}, {.056, .04, .044}, 7, 4);
        // The tusk hangs from .81 down to .55, curving forwards and back again. It is bound to the
        // head and not the jaw, so it stays put when the mouth opens.
        s.hard(kIvory, kHead).horn({{.06, .81, .33}, {.075, .72, .365}, {.085, .63, .365}, {.08, .55, .33}}, .027);
        s.light(kDeepIce, kHead, .55).crystal({.055, .92, .18}, {.125, 1.02, .15}, .024);
        s.soft(kFur, kHead).claws({.085, .83, .17}, {0, .04, -.015}, {.09, -.02, -.03}, {0, -.02, 0}, .034, 2);
    });
}

// Describes one side only; sculpt() calls it within bothSides().
void limbs(Sculptor& s) {
    s.hide(kFur, kArm).limb(kArm, {.066, .058, .048, .064, .048}, kFur, kShade, 6);
    s.hide(kSkin, kHand).sphere({.26, .43, .27}, .058, 6, 4);
    s.light(kIce, kHand).claws({.26, .42, .295}, {.034, 0, 0}, {0, -.04, .09}, {0, -.04, -.01}, .02);
    for (int pair = 0; const Limb& leg : s.body.legs) {
        // The first leg in the list is the front one and takes kThigh; the rear one starts
        // kBonesPerLegPair later. The foot is at thigh + 4, two joints of two bone numbers each.
        const int thigh = kThigh + kBonesPerLegPair * pair++;
        s.hide(kFur, thigh).limb(thigh, {.085, .078, .062, .07, .054}, kFur, kShade, 6);
        s.hide(kSkin, thigh + 4).dome(flat(leg.end), {.076, .09, .088}, 7);
        s.hard(kIvory, thigh + 4).claws(leg.end + Vec3(0, -.035, .055), {.04, 0, 0}, {0, 0, .055}, {0, -.022, 0}, .022);
    }
}

void sculpt(Sculptor& s) {
    s.hide(kFur, kHips).ellipsoid({0, .36, -.1}, {.19, .155, .3}, 10, 6);
    // The neck's top ring at .84 lies within the head, which reaches down to .76, and its lowest
    // is centred inside the body, so no gap shows at either end.
    s.hide(kFur, kChest)
        .trunk({{{0, .3, .07}, .11, 1, kShade},
                {{0, .42, .1}, .16, .9},
                {{0, .55, .12}, .15, .85},
                {{0, .66, .135}, .15, .8},
                {{0, .75, .15}, .095},
                {{0, .84, .18}, .075}},
               9);
    s.soft(kShade, kChest).claws({0, .66, .215}, {.06, 0, 0}, {0, -.13, .05}, {0, -.04, -.03}, .05);
    // The point given is .07 behind the last tail joint, which is at z = -.51.
    s.hide(kShade, kTail).tail({0, .2, -.58}, {.095, .068, .044, .025});
    glacier(s);
    head(s);
    s.bothSides([&] {
        limbs(s);
        // Half a fluke. Its outline starts and ends at x = 0, so that the mirrored half meets it
        // without a gap.
        s.hard(kSkin, kTailTip)
            .sheet({{0, .21, -.54}, {.12, .21, -.58}, {.17, .21, -.7}, {.07, .21, -.67}, {0, .21, -.62}});
    });
}

} // namespace

// The sculpting above uses absolute positions, so a joint moved here needs its shapes moved too.
// The order of the legs, front and then rear, is what limbs() counts by.
Species rimetuskSpecies() {
    return {.profile = {"Rimetusk", "The last glacier", kShade, kIce},
            .body = {.hips{0, .36, -.05},
                     .chest{0, .48, .1},
                     .head{0, .8, .17},
                     .jaw{0, .805, .18},
                     .tail{0, .32, -.33},
                     .midTail{0, .26, -.43},
                     .tailTip{0, .21, -.51},
                     .arm{{.16, .65, .13}, {.26, .52, .1}, {.26, .44, .24}},
                     .legs{{{.12, .34, .08}, {.15, .2, .15}, {.15, .06, .08}},
                           {{.12, .34, -.24}, {.16, .2, -.17}, {.16, .06, -.25}}}},
            .mouth{0, .8, .36},
            .back{0, .76, .04},
            .sculpt = sculpt,
            .suppleness = .7};
}

} // namespace brontar::art
