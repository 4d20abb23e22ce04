// Gulpra: a lantern fish out of the deep, all mouth, on a wading bird's legs.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kHide = rgb(0x0E8F9C), kDark = rgb(0x14486B), kBelly = rgb(0xBFF5DC), kFin = rgb(0xFF6F7D);
constexpr Color kLantern = rgb(0xFFF27A);

/// A ribbed fan in the x-y plane, spreading about x.
void fin(Sculptor& s, int bone, float length, float degrees, int ribs) {
    // Spreads the ribs evenly about the middle: 4 ribs over 90 degrees stand at -45, -15, 15 and
    // 45. It divides by `ribs - 1`, so a fan needs at least two ribs. Fractions are allowed, which
    // the web below uses.
    const auto ray = [&](float rib) {
        return aroundAxis(kForward, degrees * (rib / float(ribs - 1) - .5f)) * kRight * length;
    };
    for (int rib = 0; rib < ribs; ++rib) {
        const float at = float(rib);
        s.hard(kDark, bone).spike(kZero, ray(at) * 1.15f, .016, 3);
        // Each web spans a rib and the next, so the last rib has none. The point halfway between
        // them reaches only 82% of the length, which scallops the edge, while the spines stick out
        // 15% beyond it.
        if (rib + 1 < ribs) s.light(kFin, bone, .6).sheet({kZero, ray(at), ray(at + .5f) * .82f, ray(at + 1)});
    }
}

void head(Sculptor& s) {
    s.maw({{0, .61, .08}, {.225, .25, .26}, {.245, .17, .295}, kHide, kBelly, 8, .075});
    // The stalk starts next to the crest joint at {0, .85, .1} and hangs wholly on that bone, so
    // the lantern swings with it.
    s.soft(kDark, kCrest)
        .tube({{{0, .84, .1}, .022},
               {{0, .97, .13}, .014},
               {{0, 1.04, .24}, .012},
               {{0, 1.02, .36}, .01},
               {{0, .96, .41}, .018}},
              5, Caps::None);
    // The stalk ends at height .96, just under the top of this sphere at .97, so its open end is
    // hidden.
    s.light(kLantern, kCrest, 1).sphere({0, .92, .415}, .05, 8, 4);
    // `fin` draws around the origin, so the transform places it first; the pop keeps the move from
    // reaching the eyes and spots.
    s.push().translate({0, .74, -.04}).rotate(0, 90, 52);
    fin(s, kHead, .25, 90, 4);
    s.pop();
    s.bothSides([&] {
        s.eye({{.115, .775, .21}, .064, kLantern, kDark, 24});
        for (const Vec3& spot : {Vec3(.2, .7, .02), Vec3(.165, .72, -.06), Vec3(.1, .73, -.12), Vec3(.13, .81, .02)})
            s.light(kLantern, kHead).sphere(spot, .022, 5, 3);
    });
}

void limbs(Sculptor& s) {
    s.hide(kHide, kArm).limb(kArm, {.048, .04, .032, .042, .034}, kHide, kDark, 6);
    s.hide(kDark, kHand).sphere({.33, .35, .15}, .048, 6, 3);
    s.hard(kFin, kHand).claws({.33, .34, .16}, {.03, 0, 0}, {0, -.06, .08}, {0, -.03, -.02}, .02);
    s.hide(kHide, kThigh).limb(kThigh, {.085, .066, .04, .03, .032}, kHide, kDark);
    s.hard(kDark, kFoot).claws({.13, .03, -.01}, {.03, 0, 0}, {0, 0, .12}, {0, -.025, .04}, .026);
    s.hard(kFin, kFoot).taperedBox({.13, 0, .045}, {.15, .16}, {.05, .05}, .05, {0, -.05});
    // Reads the joint from the skeleton instead of repeating its numbers, so this fin follows if
    // the joint is moved.
    s.push().translate(s.body.fan).rotate(20, 38, 18);
    fin(s, kFan, .22, 80, 4);
    s.pop();
}

void sculpt(Sculptor& s) {
    s.hide(kHide, kChest).ellipsoid({0, .56, -.04}, {.195, .18, .2}, 10, 5);
    s.hide(kHide, kTail).tail({0, .47, -.48}, {.135, .088, .05, .028}, 8);
    // The fin is rooted at -.45, a little short of the tail's end at -.48, so the two overlap
    // without a gap.
    s.push().translate({0, .47, -.45}).rotate(55, 90, 10);
    fin(s, kTailTip, .23, 100, 5);
    s.pop();
    head(s);
    s.bothSides([&] { limbs(s); });
}

} // namespace

Species gulpraSpecies() {
    // The crest and fan joints serve the lantern stalk and the side fins. A suppleness of .65
    // tempers the twists of the shared clips: a chest pitch of 20 degrees becomes 13.
    return {.profile = {"Gulpra", "Hunger from the deep", kHide, kLantern},
            .body = {.hips{0, .48, -.04},
                     .chest{0, .53, -.03},
                     .head{0, .61, -.06},
                     .jaw{0, .61, -.12},
                     .tail{0, .51, -.17},
                     .midTail{0, .47, -.29},
                     .tailTip{0, .455, -.39},
                     .crest{0, .85, .1},
                     .fan{.18, .63, -.07},
                     .arm{{.19, .52, -.02}, {.31, .44, -.02}, {.33, .37, .13}},
                     .legs{{{.11, .44, -.04}, {.14, .25, -.13}, {.13, .04, -.01}}}},
            .mouth{0, .6, .35},
            .back{0, .86, .02},
            .sculpt = sculpt,
            .suppleness = .65};
}

} // namespace brontar::art
