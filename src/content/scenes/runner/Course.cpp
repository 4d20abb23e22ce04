/*
 * Stands a runner level's pieces along its curved road and the rival's along a straight lane
 * beside it. addCourse takes the plan's stretches in order, sends each to a row or a gas station,
 * and puts the finish at the plan's length. One Random, seeded with the level's number, is passed
 * through them all, so an added or removed draw changes everything placed after it. addRivalCourse
 * draws nothing at random: it alternates grow and shrink gates by distance, then builds the same
 * kind of finish.
 */
#include "content/scenes/runner/Course.h"

#include "content/art/Buildings.h"
#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/scenes/runner/Measures.h"
#include "content/scenes/runner/Track.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/Wreckage.h"
#include "frame/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "smash/citysmash/Building.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/PlayerScale.h"

namespace brontar::runner {
namespace {

namespace palette = art::palette;

constexpr float kBuildingScale = 0.85f;
/// Across the road, from the left lane to the right.
constexpr std::array kLanes{-11.0f, 0.0f, 11.0f};
// Multiplied by the stretch's count, which for a gas station is a side: -1, 0 and 1 give offsets
// of -8, 0 and 8.
constexpr float kGasStationOffset = 8;
/// Whatever makes the rival grow is orange, and whatever makes it shrink blue.
constexpr Color kGrowColor = palette::kOrange, kShrinkColor = palette::kCobalt;

void show(Object& object, const MeshBuilder& mesh) { object.add<Model>(mesh.build()); }

/// An arrow on a face that looks back along the road. A negative size points it down.
void addArrow(MeshBuilder& mesh, Vec3 centre, float size) {
    // Only the height keeps the sign, so -3.8 scales by (3.8, -3.8, 1) and turns the tip down
    // without mirroring the arrow sideways.
    mesh.push().translate(centre).scale({std::abs(size), size, 1}).color(palette::kSnow).glow(0.7f);
    mesh.extrude({{0, 0.5f}, {0.5f, 0}, {0.2f, 0}, {0.2f, -0.5f}, {-0.2f, -0.5f}, {-0.2f, 0}, {-0.5f, 0}}, -0.15f, 0,
                 Caps::Start);
    mesh.pop();
}

std::span<const art::BuildingKind> kindsOf(Stretch::Kind kind) {
    using Kind = art::BuildingKind;
    // These are static because the function returns a span, which would dangle over local arrays.
    // Gas would fall through to the towers, but addCourse never sends it here.
    static constexpr std::array kHouses{Kind::House, Kind::Shop, Kind::Terrace};
    static constexpr std::array kBlocks{Kind::Block, Kind::Office};
    static constexpr std::array kTowers{Kind::Tower};
    if (kind == Stretch::Kind::Houses) return kHouses;
    if (kind == Stretch::Kind::Blocks) return kBlocks;
    return kTowers;
}

/// Its front faces the monster as it comes, so that every building in a row is met at once.
Building& addFacingBuilding(Object& level, const SplinePath& path, float distance, float offset, art::BuildingKind kind,
                            int variant) {
    Building& building = smash::addBuilding(level, kind, variant, beside(path, distance, offset, 180), kBuildingScale);
    // Half the collider's depth, against the way it faces: a building 10 deep moves 5, which
    // brings its front to the stretch's distance whatever its size.
    building.object().moveBy(building.object().forward() * -building.object().get<Collider>()->shape().size.z / 2.0f);
    return building;
}

/// `count` buildings across the road, in lanes drawn at random when they do not fill it.
void addRow(Object& level, const SplinePath& path, const Stretch& stretch, Random& random) {
    // Erasing at random keeps the lanes left in order. The table gives counts of 1 to 3: a 1
    // erases twice, while a 3 erases nothing and so uses no draw.
    std::vector<float> lanes(kLanes.begin(), kLanes.end());
    while (int(lanes.size()) > stretch.count) lanes.erase(lanes.begin() + random.below(int(lanes.size())));
    const auto kinds = kindsOf(stretch.kind);
    for (const float lane : lanes)
        addFacingBuilding(level, path, stretch.distance, lane, kinds[std::size_t(random.below(int(kinds.size())))],
                          random.below(art::kBuildingVariants));
}

/// A gas station stops a monster of any size, so it stands apart from the buildings' layer, which lets a small monster
/// through.
void addGasStation(Object& level, const SplinePath& path, const Stretch& stretch, Random& random) {
    Building& station = addFacingBuilding(level, path, stretch.distance, kGasStationOffset * float(stretch.count),
                                          art::BuildingKind::GasStation, random.below(art::kBuildingVariants));
    station.object().setLayer(layers::kDefault);
}

// `right` and `up` are half a tile, since neighbouring middles lie two of them apart. Twelve
// columns have their middles at -11, -9 and so on to 11 times `right`, so the board reaches 12
// times `right` to either side of the centre.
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
    // The box begins at the line and reaches 4 units past it. Unlike a size gate's, it is not made
    // a trigger.
    finish.add<Collider>(Shape::box({2 * halfWidth, height, 4}, {0, height / 2, 2}));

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

    // The arch must be created before this, and the confetti before the balloons, to keep the
    // child numbers given above.
    Object& party = finish.create("Celebration");
    Object& confetti = party.create("Confetti");
    confetti.setActive(false);
    confetti.add<smash::Crash>(0.3f);
    for (const float size : {9.0f, 30.0f, 110.0f})
        art::confetti(size, art::Afterwards::Stay).build(confetti.create("Burst", kUp * size * 0.2f));
    MeshBuilder balloons;
    for (int i = 0; i < 12; ++i) {
        // Even balloons go right and odd ones left. Number 7 stands 2 squares in from the left
        // edge, 6 squares up and 1 square back.
        const Vec3 place{(i % 2 == 0 ? 1 : -1) * (halfWidth - square * float(i % 5)), square * float(3 + i % 4),
                         float(i % 3) * square};
        balloons.color(palette::cycle(palette::kBrights, i))
            .smooth()
            .ellipsoid(place, Vec3{1, 1.25f, 1} * square * 0.9f, 7);
    }
    party.create("Balloons").add<Model>(balloons.build());
    party.add<Animator>(graphOf(Clip(6).move("Balloons", {{0, kZero}, {6, kUp * 2.0f * height, Ease::InQuad}})))
        .setEnabled(false);
}

void addSizeGate(Object& level, float z, bool grows) {
    constexpr float kHeight = 50;
    Object& gate = level.create("SizeGate", {kRivalLaneX, 0, z});
    gate.tag = grows ? kGrowGateTag : kShrinkGateTag;
    // A trigger, so that the gate notices the rival without stopping it.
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

void addCourse(Object& level, const SplinePath& path, const LevelPlan& plan) {
    Random random(std::uint64_t(plan.number));
    for (const Stretch& stretch : plan.course) {
        if (stretch.kind == Stretch::Kind::Gas) addGasStation(level, path, stretch, random);
        else addRow(level, path, stretch, random);
    }
    // The arch is 29 to either side and 86 high. Its banner hangs three squares of 29 / 12 below
    // that, to 78.75, which still clears the largest monster's 72.
    addFinish(level, path.poseAt(plan.length), kLandHalfWidth - 3, kLargestHeight + 14);
}

void addRivalCourse(Object& level, float startZ, float endZ) {
    constexpr float kGrownFor = 190, kShrunkFor = 70;
    bool grows = true;
    // The step depends on the gate just placed, so `grows` may flip only after the body. From 0 to
    // 500 the gates stand at 70 (grow), 260 (shrink) and 330 (grow); the next, at 520, is past the
    // limit of 460.
    for (float z = startZ + kShrunkFor; z < endZ - 40; grows = !grows) {
        addSizeGate(level, z, grows);
        z += grows ? kGrownFor : kShrunkFor;
    }
    addFinish(level, {{kRivalLaneX, 0, endZ}}, kRivalLaneHalfWidth + 4, 52);
}

} // namespace brontar::runner
