// Riveton: a runaway demolition boiler, with a digger's bucket for a jaw, a drill and a wrecking ball.
#include "content/art/figures/Species.h"

namespace brontar::art {
namespace {

// A material call such as `hard(kIron, kChest)` stays in force until the next one, so a shape with
// no call of its own takes the colour and bone of the line before.
constexpr Color kPaint = rgb(0xFFBE1A), kIron = rgb(0x434A5C), kSteel = rgb(0xB7C2D0), kCopper = rgb(0xD9713A);
constexpr Color kLamp = rgb(0xFF4630), kFurnace = rgb(0xFF9326);
/// The head juts out, so that the bucket can drop clear of the boiler.
constexpr Vec3 kHeadShift{0, .015, .075};

void boiler(Sculptor& s) {
    s.rock(kPaint, kChest).lathe(kZero, {{.11, .42}, {.19, .48}, {.215, .62}, {.2, .72}, {.11, .78}}, 10);
    // The band has to be wider than the boiler behind it: at height .52 the boiler is about .197
    // in radius and the band .209.
    s.hard(kIron, kChest).lathe(kZero, {{.2, .485}, {.209, .52}}, 10);
    s.cylinder({0, .6, .17}, {0, .6, .22}, .085, 8);
    // The glow lies at z .222, just ahead of the cylinder's end at .22. In the same plane the two
    // would flicker.
    s.light(kFurnace, kChest).disc({0, .6, .222}, kForward, .066, 8);
    for (const float x : {-.03f, 0.0f, .03f}) s.hard(kIron, kChest).box({x, .6, .225}, {.012, .13, .01}, kSideFaces);
    s.hard(kIron, kHips).bevelledBox({0, .39, 0}, {.22, .11, .17}, .025);
    s.hard(kCopper, kChest).cylinder({-.15, .6, -.21}, {.15, .6, -.21}, .078, 8);
    s.hard(kSteel, kChest).cylinder({0, .6, -.27}, {0, .6, -.3}, .055, 8);
    s.light(kLamp, kChest).disc({0, .6, -.302}, -kForward, .038, 8);
    s.bothSides([&] {
        s.hard(kIron, kChest)
            .tube({{{.11, .62, -.21}, .036},
                   {{.13, .74, -.22}, .036},
                   {{.15, .88, -.23}, .036, 1, kCopper},
                   {{.158, .94, -.235}, .062},
                   {{.162, .97, -.238}, .055}},
                  7, Caps::None);
        // Fills the pipe's open mouth. At height .96 the pipe is about .057 in radius, so a disc
        // of .056 fits inside it.
        s.light(kFurnace, kChest).disc({.161, .96, -.237}, {.1, 1, -.07}, .056, 7);
    });
}

// Written without `kHeadShift`, which `sculpt` adds. The joints in `rivetonSpecies` include it:
// the lamp's z of .06 becomes .135, where the crest turns.
void head(Sculptor& s) {
    s.hard(kSteel, kHead).dome({0, .8, .08}, {.115, .125, .125}, 8);
    // A dome is open underneath, so this closes the head where the dropped jaw would show its
    // inside.
    s.hard(kIron, kHead).disc({0, .8, .08}, -kUp, .115, 8);
    s.light(kLamp, kCrest).lathe({0, .915, .06}, {{.03, 0}, {.028, .05}, {0, .07}}, 6);
    s.hard(kPaint, kJaw).taperedBox({0, .72, .11}, {.18, .16}, {.26, .25}, .075, {0, .02});
    s.light(kFurnace, kJaw).ground({0, .797, .13}, {.21, .2});
    for (int tooth = -2; tooth <= 2; ++tooth)
        s.hard(kIvory, kJaw)
            .taperedBox({.052f * float(tooth), .795, .24}, {.04, .026}, {.014, .006}, .036, {0, 0}, kNoBottom);
    s.bothSides([&] {
        s.eye({{.052, .865, .17}, .034, kLamp, kIron});
        s.hard(kCopper, kHead).cylinder({.1, .8, .04}, {.145, .8, .04}, .036, 6);
    });
}

void limbs(Sculptor& s) {
    s.hard(kIron, kArm).limb(kArm, {.05, .04, .05, .07, .074}, kIron, kPaint, 6);
    s.rock(kPaint, kArm).dome({.255, .68, 0}, {.105, .115, .115}, 8);
    s.hard(kIron, kArm).lathe({.255, .655, 0}, {{.11, 0}, {.112, .03}}, 8);
    s.hard(kIron, kThigh).limb(kThigh, {.055, .048, .058, .072, .066}, kIron, kPaint, 6);
    // Centred on the knee joint at {.14, .23, .07}, so it stays in place as the shin turns.
    s.hard(kCopper, kShin).cylinder({.075, .23, .07}, {.205, .23, .07}, .042, 6);
    s.hard(kIron, kFoot).taperedBox({.14, 0, .01}, {.17, .22}, {.13, .14}, .075, {0, -.02});
    s.hard(kSteel, kFoot).claws({.14, .03, .09}, {.052, 0, 0}, {0, 0, .07}, {0, -.028, 0}, .03);
}

// The hands differ, with a drill on the right and a ball on the left, so this must stay outside
// `bothSides`.
void tools(Sculptor& s) {
    const Vec3 wrist = s.body.arm.end, along = normalized(wrist - s.body.arm.middle);
    for (int turn = 0; turn < 4; ++turn) {
        // Cones .11 long start .05 apart. Where the second begins, the first has narrowed to about
        // .049 and the second is .072 wide, which makes the drill's steps.
        const Vec3 base = wrist + along * (.05f * float(turn));
        s.hard(turn % 2 == 0 ? kSteel : kSteel.shaded(.75f), kHand)
            .cone(base, base + along * .11f, .09f - .018f * float(turn), 7);
    }
    // Mirrored by hand in x, to match the left hand's bone.
    const Vec3 ball = (wrist + along * .08f) * Vec3(-1, 1, 1);
    s.hard(kIron, twinOf(kHand)).sphere(ball, .105, 8, 5);
    for (int stud = 0; stud < 7; ++stud) {
        const Vec3 out = stud == 0 ? along : aroundAxis(along, 60.0f * float(stud)) * kRight;
        // Starts .02 below the ball's surface, which hides the spike's open base.
        s.hard(kSteel, twinOf(kHand)).spike(ball + out * .085f, ball + out * .155f, .032);
    }
}

void sculpt(Sculptor& s) {
    boiler(s);
    // The push and pop keep the shift to the head; limbs and tools are placed straight from the
    // skeleton.
    s.push().translate(kHeadShift);
    head(s);
    s.pop();
    s.bothSides([&] { limbs(s); });
    tools(s);
}

} // namespace

// Tail and fan are left out, so they fall back to the hips and chest, and `Skeleton::pose` leaves
// those joints alone.
Species rivetonSpecies() {
    return {.profile = {"Riveton", "Built to demolish", kPaint, kLamp},
            .body = {.hips{0, .39, 0},
                     .chest{0, .46, 0},
                     .head{0, .78, .11},
                     .jaw{0, .805, .13},
                     .crest{0, .925, .135},
                     .arm{{.25, .68, 0}, {.33, .52, -.04}, {.34, .39, .1}},
                     .legs{{{.11, .38, 0}, {.14, .23, .07}, {.14, .06, -.02}}}},
            .mouth{0, .8, .32},
            .back{0, .78, -.12},
            .sculpt = sculpt,
            .suppleness = .85};
}

} // namespace brontar::art
