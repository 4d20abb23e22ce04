// Vombra: a lean violet night-moth with great ears, a ruff, and eye-spotted wings.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

constexpr Color kHide = rgb(0x7A3FD0), kDark = rgb(0x39207A), kRuff = rgb(0xFFD9F2), kWing = rgb(0xE0409E);
constexpr Color kGlow = rgb(0x52FFD9);

/// One lobe of a wing, in the x-y plane: a dark rim, a bright field and an eye spot.
void lobe(Sculptor& s, const std::vector<Vec2>& outline, Vec2 spot, float spotRadius) {
    std::vector<Vec2> field;
    // Draws the outline's points a fifth of the way in to the eye spot, which leaves the dark rim
    // showing: {.48, .31} about a spot at {.3, .13} becomes {.444, .274}.
    for (const Vec2& point : outline) field.push_back(blend(point, spot, .2f));
    s.hard(kDark, kFan).extrude(outline, -.004, .004);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> face;
        // The layers step outwards from the rim's .004 to .007, .01 and .013, so that none shares
        // a plane with another and flickers.
        for (const Vec2& point : field) face.emplace_back(point, side * .007f);
        // Reversed for the rear face, which would otherwise point inwards and not show.
        if (side < 0) std::ranges::reverse(face);
        s.light(kWing, kFan, .6).polygon(face);
        s.light(kGlow, kFan).disc({spot, side * .01f}, kForward * side, spotRadius, 9);
        s.hard(kPupil, kFan).disc({spot, side * .013f}, kForward * side, spotRadius * .52f, 7);
    }
}

void wing(Sculptor& s) {
    // Puts the origin at the wing's joint, so the outlines are measured from the hinge and follow
    // if the joint is moved.
    s.push().translate(s.body.fan).rotate(14, 24, 0);
    lobe(s, {{0, -.02}, {.2, -.07}, {.28, -.02}, {.38, 0}, {.39, .09}, {.47, .16}, {.48, .31}, {.28, .27}, {.11, .16}},
         {.3, .13}, .068);
    s.hard(kIvory, kFan).spike({.46, .29, 0}, {.54, .36, 0}, .018);
    // Adds to the transform above, so the lower lobe lies .02 behind the upper. Where they overlap
    // near the root, its front field at -.013 stays clear of the upper's rear one at -.007.
    s.translate({0, 0, -.02});
    lobe(s, {{0, -.02}, {.06, -.2}, {.16, -.28}, {.24, -.42}, {.25, -.26}, {.31, -.18}, {.24, -.07}}, {.17, -.16},
         .044);
    s.pop();
}

void head(Sculptor& s) {
    s.hide(kHide, kHead).ellipsoid({0, .83, .09}, {.11, .09, .098}, 10, 5);
    s.maw({{0, .785, .145}, {.07, .05, .09}, {.062, .04, .08}, kHide, kRuff, 5, .02});
    s.soft(kWing, kHead).ellipsoid({0, .818, .225}, {.022, .015, .016}, 5, 3);
    s.bothSides([&] {
        s.eye({{.055, .852, .155}, .04, kGlow, kDark, 24, 28});
        s.hard(kIvory, kHead).spike({.042, .79, .205}, {.04, .725, .212}, .014);
        s.hide(kHide, kHead)
            .tube({{{.06, .88, .07}, .03, .6},
                   {{.12, .96, .06}, .062, .4},
                   {{.16, 1.03, .05}, .04, .4},
                   {{.19, 1.11, .04}, 0}},
                  6);
        // The lining lies ahead of the ear, at z .078 against .06 at the same height. Set any
        // deeper, it would sink into it.
        s.soft(kWing, kHead)
            .tube({{{.075, .9, .086}, .012, .5}, {{.12, .96, .078}, .04, .3}, {{.17, 1.06, .06}, 0}}, 5);
        // Rooted beside the crest joint at {0, .9, .12}, so that it nods from its base. The
        // glowing bead below shares the bone and stays on the tip.
        s.hard(kDark, kCrest).horn({{.02, .9, .12}, {.03, .98, .15}, {.05, 1.02, .21}, {.06, 1, .26}}, .011, 3);
        s.light(kGlow, kCrest).sphere({.06, 1, .255}, .02, 5, 3);
    });
}

void ruff(Sculptor& s) {
    constexpr int kTufts = 11;
    for (int i = 0; i < kTufts; ++i) {
        // Eleven directions about the neck, some 33 degrees apart, beginning straight ahead. They
        // make a full circle, so the ruff needs no mirroring.
        const Vec3 out = aroundAxis(kUp, 360.0f * float(i) / kTufts) * kForward, neck{0, .745, .03};
        // Starts .03 from the middle of the neck, which buries the open base, then runs out to .18
        // and droops by .085.
        s.soft(kRuff, kChest)
            .horn({neck + out * .03f, neck + out * .115f - kUp * .015f, neck + out * .18f - kUp * .085f}, .062);
    }
}

void limbs(Sculptor& s) {
    s.hide(kHide, kArm).limb(kArm, {.05, .042, .032, .046, .03}, kHide, kDark, 6);
    s.hide(kDark, kHand).sphere({.25, .385, .135}, .044, 6, 3);
    s.light(kGlow, kHand).claws({.25, .37, .145}, {.026, 0, 0}, {0, -.09, .07}, {0, -.03, -.04}, .016);
    s.hide(kHide, kThigh).limb(kThigh, {.066, .074, .044, .034, .028}, kHide, kDark);
    s.hard(kRuff, kShin).spike({.125, .28, .09}, {.135, .33, .17}, .025);
    s.hide(kDark, kFoot).dome({.12, 0, -.02}, {.052, .07, .08}, 6);
    s.hard(kIvory, kFoot).claws({.12, .025, .025}, {.03, 0, 0}, {0, .005, .1}, {0, -.028, 0}, .018);
}

void sculpt(Sculptor& s) {
    s.hide(kHide, kHips)
        .trunk({{{0, .38, -.03}, .05},
                {{0, .44, -.03}, .1, .9},
                {{0, .53, 0}, .078, 1, kWing},
                {{0, .65, .02}, .135, .8},
                {{0, .73, .03}, .11, .8},
                {{0, .8, .06}, .05}},
               8);
    s.hide(kDark, kTail).tail({0, .27, -.41}, {.055, .098, .075, .02}, 8);
    // The glowing bands are barely wider than the tail: .1 against .098 here, and .079 against
    // .075 at the next joint. A change to the tail's radii must be matched here, or the bands
    // vanish inside it.
    s.light(kGlow, kMidTail).cylinder({0, .347, -.222}, {0, .337, -.24}, .1, 8, Caps::None);
    s.light(kGlow, kTailTip).cylinder({0, .288, -.318}, {0, .282, -.335}, .079, 8, Caps::None);
    // Begins .01 short of the tail's end at z -.41, so that no gap opens between them.
    s.hard(kIvory, kTailTip).horn({{0, .27, -.4}, {0, .28, -.48}, {0, .35, -.54}}, .026);
    head(s);
    ruff(s);
    s.bothSides([&] {
        limbs(s);
        wing(s);
    });
}

} // namespace

// Tail, crest and fan have places of their own here, so `Skeleton::pose` moves them. Wings, limbs
// and tail read these joints, but hands, feet, head and bands are placed by number in the
// functions above and must be moved along with them.
Species vombraSpecies() {
    return {.profile = {"Vombra", "Wings of midnight", kHide, kGlow},
            .body = {.hips{0, .44, -.03},
                     .chest{0, .56, 0},
                     .head{0, .77, .05},
                     .jaw{0, .785, .08},
                     .tail{0, .41, -.11},
                     .midTail{0, .35, -.215},
                     .tailTip{0, .29, -.32},
                     .crest{0, .9, .12},
                     .fan{.04, .66, -.09},
                     .arm{{.135, .68, .03}, {.23, .54, -.02}, {.25, .41, .12}},
                     .legs{{{.075, .43, -.03}, {.125, .27, .08}, {.12, .05, -.05}}}},
            .mouth{0, .78, .23},
            .back{0, .77, -.1},
            .sculpt = sculpt};
}

} // namespace brontar::art
