// Brontar: a hunched blue brute with a thundercloud for a mane and lightning for horns.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kHide = rgb(0x3468E0), kDark = rgb(0x22378F), kBelly = rgb(0x9CD6FF), kMuzzle = rgb(0x6FA8F7);
constexpr Color kCloud = rgb(0xF4F6FF), kRainCloud = rgb(0xB9C3EE), kBolt = rgb(0xFFD21F);

/// A flash of lightning one unit long, pointing up.
void bolt(Sculptor& s, Vec3 base, Vec3 degrees, float size) {
    // Scaling comes last in the chain, so it acts on the outline first and `base` stays put. As
    // the outline is one unit long, `size` is the length of the bolt, and its thickness shrinks
    // with it. The caller sets the material beforehand.
    s.push().translate(base).rotate(fromEuler(degrees)).scale(size);
    s.extrude({{-.13, 0}, {.13, 0}, {.05, .3}, {.3, .26}, {0, 1}, {.02, .52}, {-.27, .58}}, -.06, .06).pop();
}

void head(Sculptor& s) {
    s.hide(kHide, kHead).ellipsoid({0, .81, .17}, {.125, .105, .125}, 10, 5);
    s.maw({{0, .745, .245}, {.1, .075, .125}, {.118, .07, .14}, kMuzzle, kHide, 4, .026});
    s.soft(kDark, kHead).ellipsoid({0, .795, .345}, {.045, .022, .025}, 6, 3);
    s.soft(kCloud, kHead).sphere({0, .915, .16}, .052, 7, 4);
    // The beard is tied to the jaw bone, as are the tusks below, so both swing down when the mouth
    // opens.
    s.soft(kCloud, kJaw).horn({{0, .71, .29}, {0, .655, .3}, {0, .61, .27}}, .05, 6);
    s.bothSides([&] {
        s.eye({{.062, .848, .258}, .036, rgb(0xFFF3A8), kDark});
        s.hard(kIvory, kJaw).horn({{.09, .735, .31}, {.118, .785, .335}, {.112, .84, .33}}, .022);
        s.light(kBolt, kHead, .55);
        // The points step out, back, out and back again in x, which bends the horn into a zigzag.
        // It takes the glowing material set on the line above.
        s.horn({{.08, .86, .15}, {.21, .85, .15}, {.19, .93, .16}, {.3, .935, .17}, {.28, 1.07, .2}}, .046);
        s.soft(kMuzzle, kHead).horn({{.1, .81, .14}, {.16, .795, .15}, {.21, .77, .15}}, .03);
    });
}

void mane(Sculptor& s) {
    // Puffs on the centre line are made once, outside `bothSides`; inside it they would be
    // doubled.
    s.soft(kCloud, kChest).sphere({0, .775, -.04}, .125, 8, 5);
    s.soft(kRainCloud, kChest).sphere({0, .66, -.135}, .095, 8, 4);
    s.bothSides([&] {
        s.soft(kCloud, kChest).sphere({.125, .775, .01}, .095, 8, 4).sphere({.115, .705, -.1}, .088, 8, 4);
        s.soft(kRainCloud, kChest).sphere({.115, .69, .135}, .068, 7, 4);
        // This puff belongs to the arm and not the chest, so the mane follows the shoulder when
        // the arm is raised.
        s.soft(kCloud, kArm).sphere({.235, .745, .01}, .078, 7, 4);
        // `s.light` runs before `bolt` is entered, so the bolt is drawn in that material. A pitch
        // of -166 turns it nearly upside down.
        bolt(s.light(kBolt, kChest), {.095, .63, -.165}, {-166, 0, -8}, .17);
    });
}

void limbs(Sculptor& s) {
    s.hide(kHide, kArm).limb(kArm, {.09, .08, .062, .09, .072}, kHide, kHide, 8);
    // The cuff lies on the line from elbow to wrist given in `brontarSpecies`, from about 75% to
    // 93% of the way down. Its place is typed in, as are those of the hand and claws, so moving
    // the arm joints means moving these too.
    s.hard(kBolt, kForearm).cylinder({.337, .385, .07}, {.34, .352, .092}, .094, 8);
    s.hide(kDark, kHand).ellipsoid({.34, .295, .125}, {.085, .08, .088}, 8, 4);
    s.hard(kIvory, kHand).claws({.34, .26, .165}, {.045, 0, 0}, {0, -.06, .05}, {0, -.02, -.04}, .024);
    s.hard(kIvory, kForearm).spike({.34, .51, -.04}, {.38, .54, -.15}, .036, 5);
    s.hide(kHide, kThigh).limb(kThigh, {.095, .098, .072, .066, .062}, kHide, kDark, 8);
    s.hide(kDark, kFoot).dome({.15, 0, 0}, {.088, .095, .115}, 8);
    s.hard(kIvory, kFoot).claws({.15, .03, .07}, {.046, 0, 0}, {0, 0, .08}, {0, -.028, 0}, .027);
}

void sculpt(Sculptor& s) {
    s.hide(kHide, kHips)
        .trunk({{{0, .29, -.04}, .07, .9, kDark},
                {{0, .35, -.04}, .15, .9},
                {{0, .47, -.01}, .175, .88},
                {{0, .6, .01}, .215, .82},
                {{0, .72, .03}, .2, .8},
                {{0, .8, .06}, .1}});
    // The belly lies further forward than the trunk and is narrower, .13 against about .18 at
    // height .5, so it shows only in front.
    s.soft(kBelly, kHips)
        .trunk({{{0, .33, .05}, .04},
                {{0, .4, .07}, .105, .75},
                {{0, .5, .09}, .13, .7},
                {{0, .61, .11}, .14, .65},
                {{0, .69, .12}, .06}},
               8);
    s.hide(kHide, kTail).tail({0, .29, -.52}, {.08, .052, .036, .028});
    s.soft(kCloud, kTailTip).sphere({0, .3, -.53}, .058, 7, 4);
    // The bolt starts inside the cloud at the end of the tail and shares its bone, so the two move
    // as one.
    bolt(s.light(kBolt, kTailTip), {0, .32, -.56}, {-50, 0, 0}, .22);
    head(s);
    mane(s);
    s.bothSides([&] { limbs(s); });
}

} // namespace

Species brontarSpecies() {
    // These joints share one space with the coordinates typed into the sculpting functions, so a
    // changed joint needs the matching shapes changed as well. Arms and legs are given for one
    // side only. The single pair of legs also makes the death clip pitch this monster forward.
    return {.profile = {"Brontar", "The walking storm", kHide, kBolt},
            .body = {.hips{0, .38, -.04},
                     .chest{0, .54, 0},
                     .head{0, .76, .11},
                     .jaw{0, .745, .14},
                     .tail{0, .36, -.15},
                     .midTail{0, .27, -.29},
                     .tailTip{0, .24, -.42},
                     .arm{{.22, .69, .03}, {.33, .52, -.02}, {.34, .34, .1}},
                     .legs{{{.11, .37, -.04}, {.15, .22, .06}, {.15, .065, -.03}}}},
            .mouth{0, .74, .36},
            .back{0, .88, -.05},
            .sculpt = sculpt};
}

} // namespace brontar::art
