/*
 * Builds obstacles whose size follows from the monster's height at a given size setting, so that
 * each can be passed only by growing or shrinking enough. Each builder works in the local space of
 * a spot posed on the path, with z running on along the road from the obstacle's front, and
 * returns its depth. addCourse turns that depth into a start and an end and records them in
 * `course` with the settings that the stretch allows. Rows of buildings, the finish and the
 * rival's lane are built here too, but are not recorded as obstacles.
 */
#include "content/scenes/runner/Obstacles.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Surround.h"
#include "content/scenes/runner/Measures.h"
#include "content/scenes/runner/Track.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/Wreckage.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshBuilder.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/PlayerScale.h"
#include "smash/growing/Scenery.h"

namespace brontar::runner {
namespace {

namespace palette = art::palette;

/// As shares of the height of the monster that just gets past.
constexpr float kHurdleHeight = 0.2f, kChannelWidth = 0.42f, kHeadroom = 1.06f;
// World units along the road, unlike the shares above.
constexpr float kHurdleDepth = 2.4f, kPassageDepth = 12;
constexpr float kBuildingScale = 0.85f;
/// Whatever asks for growing is orange, and whatever asks for shrinking blue, as on the display.
constexpr Color kGrowColor = palette::kOrange, kShrinkColor = palette::kCobalt;

void show(Object& object, const MeshBuilder& mesh) { object.add<Model>(mesh.build()); }

/// An arrow on a face that looks back along the road. A negative size points it down.
void addArrow(MeshBuilder& mesh, Vec3 centre, float size) {
    mesh.push().translate(centre).scale({std::abs(size), size, 1}).color(palette::kSnow).glow(0.7f);
    mesh.extrude({{0, 0.5f}, {0.5f, 0}, {0.2f, 0}, {0.2f, -0.5f}, {-0.2f, -0.5f}, {-0.2f, 0}, {-0.5f, 0}}, -0.15f, 0,
                 Caps::Start);
    mesh.pop();
}

// The stripes split the width evenly: three over 30 units are centred at -10, 0 and 10. An odd
// number gives both ends the first colour.
void addStripedBeam(MeshBuilder& mesh, Vec3 centre, Vec3 size, int stripes, Color first, Color second) {
    const float width = size.x / float(stripes);
    for (int i = 0; i < stripes; ++i)
        mesh.color(i % 2 == 0 ? first : second)
            .box(centre + kRight * (width * (float(i) + 0.5f) - size.x / 2), {width, size.y, size.z});
}

/// These give the depth of what they add.
float addHurdle(Object& spot, float leastSetting) {
    // For a monster 50 high the hurdle is 10: a body up to 8 and a striped beam from 8 to 10. The
    // span of 34 overhangs the road by 3 on either side. Centring at half the depth puts the
    // beam's front at the spot itself.
    const float height = heightAt(leastSetting) * kHurdleHeight, span = 2 * kRoadHalfWidth + 6, z = kHurdleDepth / 2;
    MeshBuilder mesh;
    mesh.color(kGrowColor)
        .glow(0.25f)
        .box({0, height * 0.4f, z}, {span, height * 0.8f, kHurdleDepth * 0.6f}, kNoBottom);
    addStripedBeam(mesh, {0, height * 0.9f, z}, {span, height * 0.2f, kHurdleDepth}, 9, palette::kSnow,
                   palette::kCherry);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * span / 2, 0, z};
        mesh.color(palette::kSnow).taperedBox(foot, {3.4f, 5}, {2.2f, 3}, height * 1.1f);
        // push and pop keep the lamp's full glow from spreading to the post that follows.
        mesh.push().color(palette::kSunflower).glow(1).sphere(foot + kUp * (height * 1.1f + 0.9f), 1.1f, 6).pop();
    }
    // The body is 0.6 of the depth and centred, so its front lies at 0.2 of it, where the arrows
    // are put. Their size stops at 7: a hurdle 10 high has arrows of 6.2, but one 12 high would
    // have 7.44 and gets 7.
    for (const float x : {-9.5f, 0.0f, 9.5f})
        addArrow(mesh, {x, height * 0.4f, kHurdleDepth * 0.2f}, std::min(height * 0.62f, 7.0f));
    show(spot.create("Hurdle"), mesh);
    return kHurdleDepth;
}

void addRapids(Object& spot, Vec2 size) {
    // Made at the first channel and shared by every later one, so a change to this material shows
    // in all of them.
    static const MaterialPtr foam = [] {
        Bitmap streaks(64, 64, kWhite.withAlpha(0));
        for (const Vec2& top : {Vec2{10, 6}, Vec2{27, 34}, Vec2{42, 14}, Vec2{55, 40}})
            streaks.line(top, top + Vec2{0, 16}, 3, kWhite.withAlpha(0.75f));
        MaterialPtr made = makeMaterial(kWhite, streaks.toTexture(Texture::Wrap::Repeat));
        made->blend = Material::Blend::Transparent;
        made->uvScale = {1, 4};
        made->decalLayer = 2;
        return made;
    }();
    // The streaks are drawn along the texture's height. The quarter turn, with the two sizes
    // swapped to match, makes them run along the channel, across the road. The sheet lies at 0.14,
    // just above the water's 0.1, so that the two do not coincide.
    Object& rapids = spot.create("Rapids", {0, 0.14f, size.y / 2}).setLocalEuler({0, 90, 0});
    rapids.add<Model>(MeshBuilder().ground(kZero, {size.y, size.x}).build(), foam).castsShadow = false;
    rapids.add<UVScrollers>().updateDelay = 0.03f;
}

// The width is the obstacle here: a monster 50 high at the least setting gives a channel of 21. It
// crosses the whole strip of land, not just the road, so it cannot be walked round.
float addChannel(Object& spot, float leastSetting) {
    const float width = heightAt(leastSetting) * kChannelWidth, span = 2 * kLandHalfWidth;
    art::addWater(spot, {0, 0.1f, width / 2}, {span, width}, 0.5f);
    addRapids(spot, {span, width});
    MeshBuilder mesh;
    mesh.glow(0.25f);
    for (const float z : {0.0f, width})
        addStripedBeam(mesh, {0, 0.25f, z}, {span, 0.5f, 1.2f}, 15, kGrowColor, palette::kSnow);
    // The signs stand before the near bank, centred 18 from the middle. Being 7 wide, they begin
    // at 14.5, just outside the road's edge at 14.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * (kRoadHalfWidth + 4), 0, -1.5f};
        mesh.color(palette::kSteel).cylinder(foot, foot + kUp * 8.0f, 0.4f, 5, Caps::None);
        mesh.color(kGrowColor).box(foot + kUp * 11.0f, {7, 7, 0.8f});
        addArrow(mesh, foot + Vec3{0, 11, -0.4f}, 5.4f);
    }
    show(spot.create("Channel"), mesh);
    return width;
}

// Here the most setting counts, since the monster must be small enough to fit under. A height of
// 20 gives a clearance of 21.2 and a deck whose top is at 36.2.
float addPassage(Object& spot, float mostSetting) {
    constexpr float kPierWidth = 7, kDeck = 15, z = kPassageDepth / 2, kSpan = 2 * (kRoadHalfWidth + 5);
    const float clearance = heightAt(mostSetting) * kHeadroom, top = clearance + kDeck;
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * (kSpan + kPierWidth) / 2, 0, z};
        mesh.color(palette::kCream)
            .taperedBox(foot, {kPierWidth + 2, kPassageDepth + 4}, {kPierWidth, kPassageDepth + 2}, top + 2);
        mesh.color(palette::kNavy).taperedBox(foot + kUp * (top + 2), {kPierWidth + 2, kPassageDepth + 4}, {0, 4}, 7);
    }
    // This fills the deck from 2 above the clearance up to its top. The striped beam below takes
    // the first 2, so its underside is exactly the clearance; anything hung lower would break the
    // promise of the recorded setting.
    mesh.color(kShrinkColor).glow(0.25f).box({0, clearance + kDeck / 2 + 1, z}, {kSpan, kDeck - 2, kPassageDepth - 1});
    mesh.color(palette::kCream).box({0, top, z}, {kSpan, 1.2f, kPassageDepth});
    addStripedBeam(mesh, {0, clearance + 1, z}, {kSpan, 2, kPassageDepth}, 11, palette::kSunflower, palette::kCharcoal);
    // At 0.5 the arrows lie on the front of the deck, which is 11 deep around a centre at 6. The
    // negative size points them down, for shrinking.
    for (const float x : {-12.0f, 0.0f, 12.0f}) addArrow(mesh, {x, clearance + kDeck / 2 + 0.7f, 0.5f}, -9);
    show(spot.create("Passage"), mesh);
    return kPassageDepth;
}

/// One row across the road, with a way through for a monster too small to smash.
void addBuildings(Object& level, const SplinePath& path, float distance, Random& random) {
    using Kind = art::BuildingKind;
    constexpr std::array kKinds{Kind::House, Kind::Shop, Kind::Terrace};
    // The sign mirrors the whole row. As written, the way through lies between the buildings at -8
    // and 15; mirrored, it lies between -15 and 8.
    const float gapSide = random.chance(0.5f) ? 1 : -1;
    for (const float offset : {-24.5f, -8.0f, 15.0f}) {
        const Pose pose = beside(path, distance, offset * gapSide, 180);
        Building& building = smash::addBuilding(level, random.pick(kKinds), random.below(6), pose, kBuildingScale);
        // Shift each so that their fronts line up, and one blow takes all that the monster touches.
        building.object().moveBy(building.object().forward() * -building.object().get<Collider>()->shape().size.z /
                                 2.0f);
    }
}

void addChequers(MeshBuilder& mesh, Vec3 centre, Vec3 right, Vec3 up, int columns, int rows) {
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            const Vec3 middle = centre + right * float(2 * column + 1 - columns) + up * float(2 * row + 1 - rows);
            mesh.color((column + row) % 2 == 0 ? palette::kSnow : palette::kCharcoal).panel(middle, right, up);
        }
}

/// Its child 0 is the arch. Child 1 has the animator that hoists the balloons, and its own child 0 is the confetti.
void addFinish(Object& level, Pose pose, float halfWidth, float height) {
    Object& finish = level.create("Finish").setPose(pose);
    finish.tag = kFinishTag;
    finish.add<Collider>(Shape::box({2 * halfWidth, height, 4}, {0, height / 2, 2}));

    // A tile is two squares wide, so twelve of them span exactly from -halfWidth to halfWidth.
    const float square = halfWidth / 12;
    MeshBuilder arch;
    addChequers(arch, kUp * 0.08f, kRight * square, kForward * square, 12, 3);
    addChequers(arch.glow(0.5f), {0, height, -0.1f}, kRight * square, kUp * square, 12, 3);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot = kRight * side * (halfWidth + square / 2), top = foot + kUp * (height + 4 * square);
        arch.color(palette::kCherry)
            .cylinder(foot, top, square * 0.7f, 8)
            .color(palette::kGold)
            .sphere(top, square * 1.2f, 8);
    }
    show(finish.create("Arch"), arch);

    Object& party = finish.create("Celebration");
    // First child of the celebration, and inactive until something sets it going. Its bursts start
    // at a fifth of their size above the ground: 1.8, 6 and 22.
    Object& confetti = party.create("Confetti");
    confetti.setActive(false);
    confetti.add<smash::Crash>(0.3f);
    for (const float size : {9.0f, 30.0f, 110.0f})
        art::confetti(size, art::Afterwards::Stay).build(confetti.create("Burst", kUp * size * 0.2f));
    MeshBuilder balloons;
    for (int i = 0; i < 12; ++i) {
        const Vec3 place{(i % 2 == 0 ? 1 : -1) * (halfWidth - square * float(i % 5)), square * float(3 + i % 4),
                         float(i % 3) * square};
        balloons.color(palette::cycle(palette::kBrights, i))
            .smooth()
            .ellipsoid(place, Vec3{1, 1.25f, 1} * square * 0.9f, 7);
    }
    party.create("Balloons").add<Model>(balloons.build());
    // The clip finds the balloons by their name, so the two must match. They rise twice the arch's
    // height in six seconds, once the animator is enabled.
    party.add<Animator>(graphOf(Clip(6).move("Balloons", {{0, kZero}, {6, kUp * 2.0f * height, Ease::InQuad}})))
        .setEnabled(false);
}

void addSizeGate(Object& level, float z, bool grows) {
    constexpr float kHeight = 50;
    Object& gate = level.create("SizeGate", {kRivalLaneX, 0, z});
    gate.tag = grows ? kGrowGateTag : kShrinkGateTag;
    gate.add<Collider>(Shape::standingBox({2 * kRivalLaneHalfWidth, kHeight, 2})).setTrigger(true);
    MeshBuilder mesh;
    mesh.color(grows ? kGrowColor : kShrinkColor).glow(0.4f).ground(kUp * 0.08f, {2 * kRivalLaneHalfWidth, 4});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot = kRight * side * kRivalLaneHalfWidth;
        mesh.cylinder(foot, foot + kUp * 12.0f, 0.5f, 5, Caps::None).box(foot + kUp * 14.0f, {5, 5, 0.8f});
        addArrow(mesh, foot + Vec3{0, 14, -0.4f}, grows ? 3.8f : -3.8f);
    }
    show(gate, mesh);
}

} // namespace

void addCourse(Object& level, const SplinePath& path, const LevelPlan& plan, Course& course) {
    using Kind = Stretch::Kind;
    Random random(std::uint64_t(plan.number));
    for (const Stretch& stretch : plan.course) {
        // Buildings add nothing to `course.obstacles`, and each is posed by itself, so they need
        // no spot.
        if (stretch.kind == Kind::Buildings) {
            addBuildings(level, path, stretch.distance, random);
            continue;
        }
        Object& spot = level.create("Obstacle").setPose(path.poseAt(stretch.distance));
        float depth = 0;
        if (stretch.kind == Kind::Channel) depth = addChannel(spot, stretch.leastSetting);
        // A gate is a hurdle and a passage at the same spot, bounded by both settings. The passage
        // must come second, because its depth of 12 replaces the hurdle's 2.4 and covers both.
        if (stretch.kind == Kind::Hurdle || stretch.kind == Kind::Gate) depth = addHurdle(spot, stretch.leastSetting);
        if (stretch.kind == Kind::Passage || stretch.kind == Kind::Gate) depth = addPassage(spot, stretch.mostSetting);
        // From front to back along the path: a hurdle at 300 is recorded from 300 to 302.4, in the
        // order of the plan.
        course.obstacles.push_back(
            {stretch.distance, stretch.distance + depth, stretch.leastSetting, stretch.mostSetting});
    }
    course.finishAt = plan.length;
    addFinish(level, path.poseAt(plan.length), kLandHalfWidth - 3, kLargestHeight + 14);
}

void addRivalCourse(Object& level, float startZ, float endZ) {
    constexpr float kGrownFor = 190, kShrunkFor = 70;
    bool grows = true;
    // No gate stands within the last 40 units before the finish. From 100 to 600 there are gates
    // at 170, 360 and 430, the middle one for shrinking.
    for (float z = startZ + kShrunkFor; z < endZ - 40; grows = !grows) {
        addSizeGate(level, z, grows);
        z += grows ? kGrownFor : kShrunkFor;
    }
    addFinish(level, {{kRivalLaneX, 0, endZ}}, kRivalLaneHalfWidth + 4, 52);
}

} // namespace brontar::runner
