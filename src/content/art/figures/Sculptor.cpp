/*
 * Turns a few measurements of a body part into tubes, domes, cones and discs, and ties them to the
 * bones that will carry them. A material call comes first and sets the state that the following
 * shapes use. Limbs and tails read their joints from the skeleton, so mesh and bones agree. Eyes
 * and jaws choose their own materials and leave the last one set, but they restore the transform
 * they found.
 */
#include "content/art/figures/Sculptor.h"

namespace brontar::art {
namespace {

constexpr Color kGullet = rgb(0x6B1430), kTongue = rgb(0xF2617E);

} // namespace

// Sets all five properties together, so nothing of the previous material lingers. A later call in
// the chain can still change one, as the iris does with its glow.
Sculptor& Sculptor::stuff(Color paint, int carrier, UvRegion region, bool smoothed, float glowing) {
    color(paint).bone(carrier).uv(region).smooth(smoothed).glow(glowing);
    return *this;
}

// Copies only what was added after the mark. Bones on the spine are their own twins, so mirrored
// parts of the head stay on the head.
void Sculptor::bothSides(const std::function<void()>& makeRight) {
    const Mark start = mark();
    makeRight();
    mirror(start, twinOf);
}

void Sculptor::trunk(std::vector<TubePoint> rings, int sides) {
    // Replaces any bones a ring came with. With hips at .32 and chest at .46, a ring at .41 lies
    // about .51 of the way from hips to chest.
    for (TubePoint& ring : rings)
        ring.bones = betweenBones(kHips, kChest, fractionBetween(body.hips.y, body.chest.y * 1.08f, ring.position.y));
    tube(rings, sides);
}

void Sculptor::limb(int first, std::array<float, 5> radii, Color upper, Color lower, int sides) {
    const int second = first + 2, third = first + 4;
    const Vec3 root = body.restingPlace(first), middle = body.restingPlace(second), end = body.restingPlace(third);
    // The first ring lies beyond the root and is narrower, which rounds off the shoulder or hip.
    // Rings at the lower joints share two bones, so the skin bends there without tearing.
    tube({{root + normalized(root - middle) * radii[0] * 0.7f, radii[0] * 0.45f, 1, upper, onBone(first)},
          {root, radii[0], 1, upper, onBone(first)},
          {blend(root, middle, 0.5f), radii[1], 1, upper, onBone(first)},
          {middle, radii[2], 1, lower, betweenBones(first, second)},
          {blend(middle, end, 0.5f), radii[3], 1, lower, onBone(second)},
          {end, radii[4], 1, lower, betweenBones(second, third)}},
         sides);
}

void Sculptor::tail(Vec3 end, std::array<float, 4> radii, int sides) {
    tube({{body.hips, radii[0], 1, {}, onBone(kHips)},
          {body.tail, radii[0], 1, {}, betweenBones(kHips, kTail)},
          {body.midTail, radii[1], 1, {}, betweenBones(kTail, kMidTail)},
          {body.tailTip, radii[2], 1, {}, betweenBones(kMidTail, kTailTip)},
          {end, radii[3], 1, {}, onBone(kTailTip)}},
         sides, Caps::End);
}

// Needs at least two points. The radius falls slowly, then fast: halfway along, .65 of it is left.
void Sculptor::horn(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<TubePoint> rings;
    for (const Vec3& point : path) {
        const float along = float(rings.size()) / float(path.size() - 1);
        rings.push_back({point, radius * (1 - along * along * 0.6f - along * 0.4f)});
    }
    rings.back().radius = 0;
    tube(rings, sides, Caps::None);
}

void Sculptor::spike(Vec3 base, Vec3 tip, float radius, int sides) { cone(base, tip, radius, sides, Caps::None); }

void Sculptor::crystal(Vec3 base, Vec3 tip, float radius) {
    tube({{base, radius * 0.7f}, {blend(base, tip, 0.68f), radius}, {tip, 0}}, 5, Caps::None);
}

void Sculptor::claws(Vec3 middle, Vec3 apart, Vec3 along, Vec3 hook, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on `middle`: three claws stand at -1, 0 and 1 times `apart`, four at
        // -1.5 to 1.5.
        const Vec3 aside = apart * (float(i) - float(count - 1) / 2), base = middle + aside;
        horn({base, base + along * 0.55f + aside * 0.15f, base + along + hook + aside * 0.25f}, radius, 4);
    }
}

void Sculptor::dome(Vec3 base, Vec3 radii, int sides) {
    push().translate(base).scale(radii);
    lathe(kZero, {{1, 0}, {0.93f, 0.45f}, {0.6f, 0.85f}, {0, 1}}, sides, Caps::None).pop();
}

void Sculptor::sheet(std::vector<Vec3> outline) {
    polygon(outline);
    // A face shows from one side only, so the reversed outline supplies the other. The copy taken
    // by value leaves the caller's outline as it was.
    std::ranges::reverse(outline);
    polygon(outline);
}

void Sculptor::eye(const Eye& eye) {
    push().translate(eye.centre).rotate(0, eye.splay, 0).scale(eye.radius);
    soft(eye.iris, kHead).glow(0.85f).sphere(kZero, 1, 8, 4);
    // Moves the pupil back towards the nose, so that a splayed pair still looks ahead: 18 degrees
    // gives about -.15.
    const float inwards = -std::sin(eye.splay * kDegToRad) * 0.5f;
    soft(kPupil, kHead).ellipsoid({inwards, -0.05f, 0.74f}, {0.4f, 0.52f, 0.3f}, 6, 3);
    light(kWhite, kHead).disc({inwards + 0.14f, 0.08f, 1.03f}, kForward, 0.15f, 4);
    // Comes after the pupil and its highlight, so only the lid tilts.
    rotate(-24, 0, eye.scowl);
    soft(eye.lid, kHead).dome({0, 0.12f, 0}, {1.25f, 1.05f, 1.25f}, 7);
    pop();
}

void Sculptor::teeth(Vec3 centre, Vec3 jaw, int count, float length) {
    constexpr float kArcDegrees = 170;
    for (int i = 0; i < count; ++i) {
        // Puts a tooth in the middle of its share of the arc: six stand from about -71 to 71
        // degrees.
        const float angle = ((float(i) + 0.5f) / float(count) - 0.5f) * kArcDegrees * kDegToRad;
        const Vec3 outwards(std::sin(angle) * jaw.x, 0, std::cos(angle) * jaw.z);
        spike(centre + outwards * 0.86f, centre + outwards * 0.96f + kUp * length, std::abs(length) * 0.45f);
    }
}

void Sculptor::maw(const Maw& maw) {
    const auto lining = [&](int carrier, Vec3 jaw, Vec3 normal) {
        hard(kGullet, carrier).push().translate(maw.centre).scale(jaw).disc(kZero, normal, 0.98f, 10).pop();
    };
    hide(maw.upperColor, kHead).dome(maw.centre, maw.upper);
    hide(maw.lowerColor, kJaw).dome(maw.centre, maw.lower * Vec3(1, -1, 1));
    lining(kHead, maw.upper, -kUp);
    lining(kJaw, maw.lower, kUp);
    soft(kTongue, kJaw).dome(maw.centre, maw.lower * Vec3(0.5f, 0.25f, 0.7f), 6);
    // One tooth fewer above, so that at the front they fall between the lower ones. The negative
    // length points them down.
    light(kIvory, kHead).teeth(maw.centre, maw.upper, maw.teeth - 1, -maw.toothLength);
    light(kIvory, kJaw).teeth(maw.centre, maw.lower, maw.teeth, maw.toothLength);
}

} // namespace brontar::art
