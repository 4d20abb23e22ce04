// Kalderok: a six-legged red crab that carries a live volcano.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kShell = rgb(0xE8472B), kDark = rgb(0x9C2226), kBelly = rgb(0xFFC98F), kBasalt = rgb(0x4A3F52);
constexpr Color kLava = rgb(0xFF8A14), kHotLava = rgb(0xFFDD45);
// The foot of the cone. Rock, lava and flows are all placed from it, so they move together, but
// `.back` in the species is typed separately just above the rim.
constexpr Vec3 kVolcano{0, .5, -.09};

void volcano(Sculptor& s) {
    // The profile climbs the outside to the rim at .41, then turns inwards and down to .37, which
    // leaves an open crater for the lava dome to fill.
    s.rock(kBasalt, kChest)
        .lathe(kVolcano, {{.25, -.04}, {.27, .03}, {.185, .17}, {.125, .33}, {.125, .41}, {.095, .41}, {.08, .37}}, 9,
               Caps::Start);
    s.light(kHotLava, kChest).dome(kVolcano + kUp * .38f, {.095, .06, .095}, 7);
    // Seven flows stand about 51 degrees apart, the first turned to the back.
    for (int flow = 0; flow < 7; ++flow) {
        // Even flows run nearly to the foot and odd ones stop higher up. With seven of them, the
        // last and the first are both long and lie side by side.
        const float end = flow % 2 == 0 ? .06f : .18f;
        s.push().translate(kVolcano).rotate(0, 180 + 360.0f * float(flow) / 7, 0);
        // The last point follows the slope: a long flow ends at height .02 and distance .26, a
        // short one at .14 and .20. The rock there is about .267 and .203 wide, so the tips sink
        // into it.
        s.light(kLava, kChest)
            .tube({{{0, .415, .1}, .036, .5, kHotLava},
                   {{.008, .33, .123}, .024, .7},
                   {{-.01, .19, .174}, .028, .6},
                   {{.005, end - .04f, .29f - end / 2}, .006}},
                  4);
        // Added to the flow's own turn, 26 degrees is about half the gap, so the crystal stands
        // between two flows.
        s.rotate(0, 26, 0);
        s.hard(kBasalt.shaded(1.35f), kChest).crystal({0, .02, .22}, {0, .17, .3}, .04);
        s.pop();
    }
}

void head(Sculptor& s) {
    s.maw({{0, .47, .2}, {.17, .11, .15}, {.165, .085, .15}, kShell, kBelly, 8, .036});
    s.bothSides([&] {
        s.hide(kShell, kHead)
            .tube({{{.06, .54, .24}, .03}, {{.08, .62, .25}, .02}, {{.095, .68, .26}, .024}}, 5, Caps::None);
        s.eye({{.098, .705, .265}, .052, rgb(0xFFF1B0), kDark, 10});
        s.hard(kDark, kHead).spike({.13, .52, .23}, {.22, .6, .27}, .03);
    });
}

void pincer(Sculptor& s) {
    s.rock(kShell, kArm).limb(kArm, {.055, .05, .045, .055, .05}, kDark, kShell, 6);
    s.rock(kShell, kHand).ellipsoid({.35, .47, .31}, {.085, .115, .12}, 8, 4);
    // Both halves of the claw are tied to the hand bone, so they move with the hand and do not
    // open or close.
    s.hard(kShell, kHand).horn({{.35, .52, .35}, {.34, .56, .45}, {.32, .52, .54}, {.31, .45, .58}}, .072, 6);
    s.hard(kBelly, kHand).horn({{.35, .42, .35}, {.335, .375, .45}, {.315, .41, .54}}, .052, 6);
    s.light(kLava, kHand).claws({.36, .555, .33}, {0, .008, .06}, {.01, .07, -.01}, {0, 0, -.02}, .024);
}

void sculpt(Sculptor& s) {
    s.hide(kShell, kChest).ellipsoid({0, .46, -.02}, {.27, .115, .28}, 10, 5);
    s.hide(kBelly, kHips).ellipsoid({0, .38, -.03}, {.21, .11, .24}, 8, 4);
    volcano(s);
    head(s);
    s.bothSides([&] {
        pincer(s);
        for (int pair = 0; const Limb& leg : s.body.legs) {
            // Each pair of legs owns a block of kBonesPerLegPair bones. `pair` goes up after it is
            // used, so the first pair starts at kThigh itself.
            const int thigh = kThigh + kBonesPerLegPair * pair++;
            s.rock(kShell, thigh).limb(thigh, {.045, .042, .05, .044, .022}, kDark, kShell, 5);
            // The offsets 4 here and 2 below pick bones within that block, for the leg's end and
            // middle, and must agree with the skeleton's numbering.
            s.hard(kBasalt, thigh + 4).spike(leg.end + kUp * .02f, flat(leg.end), .028, 5);
            s.hard(kBelly, thigh + 2).spike(leg.middle, leg.middle + Vec3(.05, .1, 0), .028);
        }
    });
}

} // namespace

Species kalderokSpecies() {
    // `sculpt` draws a leg for each entry of this list, in order. Having more than one pair also
    // makes the death clip roll the crab sideways. A suppleness of .5 halves the chest and head
    // turns of the shared clips.
    return {.profile = {"Kalderok", "The scuttling volcano", kShell, kLava},
            .body = {.hips{0, .38, -.03},
                     .chest{0, .43, -.03},
                     .head{0, .48, .13},
                     .jaw{0, .47, .08},
                     .arm{{.2, .47, .12}, {.36, .42, .09}, {.35, .46, .24}},
                     .legs{{{.15, .36, .07}, {.31, .31, .13}, {.3, .06, .17}},
                           {{.17, .36, -.05}, {.35, .33, -.07}, {.37, .06, -.08}},
                           {{.13, .36, -.16}, {.28, .33, -.27}, {.29, .06, -.31}}}},
            .mouth{0, .46, .35},
            .back{0, .92, -.09},
            .sculpt = sculpt,
            .suppleness = .5};
}

} // namespace brontar::art
