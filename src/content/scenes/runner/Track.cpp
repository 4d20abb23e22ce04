/*
 * Builds the setting of a run: a curved path, the causeway along it, a straight lane beside it,
 * and the islands, boats, sea and sky around them. addPath makes the spline, and addTrack hangs
 * what follows the curve on the spline's object, placing it by distance through `beside` or
 * poseAt. The causeway and the rival lane share layStrips, which sweeps a cross-section of
 * coloured edges along a pose function, slice by slice. Scenery is drawn from one Random seeded
 * with the level's number, so a level keeps its scenery from run to run, and the order of the
 * draws is part of its layout.
 */
#include "content/scenes/runner/Track.h"

#include "content/art/Buildings.h"
#include "content/art/Looks.h"
#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "content/scenes/runner/Measures.h"
#include "frame/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Scenes.h"
#include "smash/growing/Scenery.h"
#include "smash/monster/Tags.h"

namespace brontar::runner {
namespace {

namespace palette = art::palette;
using art::Tree;

/// The track begins behind the largest monster's camera, and goes on into the fog beyond the finish.
constexpr float kBehindStart = 160, kBeyondFinish = 760;
// A chunk must stay a whole number of slices, here 8, or its last slice would overlap the next
// chunk.
constexpr float kChunkLength = 160, kSliceLength = 20;

struct Weave {
    const char* name;
    /// How far to the right the path swings, and the length of one swing out and back.
    float swing, period;
};
// addPath picks a row by its index, so the order decides which path a number gets.
constexpr Weave kWeaves[]{{"Causeway", 18, 720},
                          {"Long Bends", 110, 640},
                          {"Great Arc", 300, 1500},
                          {"Switchbacks", 84, 400},
                          {"Slalom", 34, 240}};

struct Land {
    Color ground, shore;
    // A kind that is listed twice comes up twice as often.
    std::array<Tree, 3> trees;
    Look (*look)(float reach);
    // The alpha is the share of this colour that addSeaAndSky mixes into the look's own fog
    // colour.
    Color haze;
};
const Land& landOf(Setting setting) {
    // The rows stand in the order of Setting, whose value is the index.
    static const Land kLands[]{
        {palette::kGrass, palette::kSand, {Tree::Oak, Tree::Poplar, Tree::Blossom}, art::dayLook, kClear},
        {palette::kSand, palette::kSnow, {Tree::Palm, Tree::Palm, Tree::Bush}, art::dayLook, rgb(0xC4F4F0, 0.7f)},
        {rgb(0xE8AE66), palette::kBrick, {Tree::Palm, Tree::Bush, Tree::Bush}, art::dayLook, rgb(0xFBE6C2, 0.9f)},
        {rgb(0xEAF2FA), palette::kSteel, {Tree::Pine, Tree::Pine, Tree::Pine}, art::dayLook, rgb(0xEDF2F8, 0.9f)},
        {palette::kGrass, palette::kSand, {Tree::Blossom, Tree::Oak, Tree::Pine}, art::duskLook, kClear},
        {palette::kGrass, palette::kRock, {Tree::Oak, Tree::Poplar, Tree::Pine}, art::nightLook, kClear}};
    return kLands[std::size_t(setting)];
}

/// One edge of a strip that runs along the path, across and above it, with the colour from there to the next edge.
struct Edge {
    float offset, height;
    // The last edge of a profile only closes the strip, so its colour is never used and can be
    // left out.
    Color color;
};

// Joins the profile at one pose to the same profile at the next, with a quad between each two
// neighbouring edges. Edges run from left to right, which keeps the winding of the quads the same.
// Two edges with one offset and different heights make an upright wall, as at the sides of the
// rival lane.
void laySlice(MeshBuilder& mesh, Pose from, Pose to, const std::vector<Edge>& profile) {
    const auto point = [](Pose pose, const Edge& edge) {
        return pose.position + pose.rotation * Vec3{edge.offset, edge.height, 0};
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        mesh.color(profile[i].color)
            .quad(point(from, profile[i]), point(to, profile[i]), point(to, profile[i + 1]),
                  point(from, profile[i + 1]));
}

/// Lays strips in chunks that can be culled. `profileOf` is given the slice's number.
void layStrips(Object& parent, float end, const std::function<Pose(float)>& poseAt,
               const std::function<std::vector<Edge>(int)>& profileOf) {
    int slice = 0;
    // Lays whole chunks, so a strip can run past `end`: with an end of 1800 the last chunk covers
    // 1760 to 1920. The first starts at -160, so `poseAt` is also asked for distances before the
    // path's start.
    for (float chunk = -kBehindStart; chunk < end; chunk += kChunkLength) {
        MeshBuilder mesh;
        // A slice starts at the pose where the one before it ended, so no gap opens in a bend. The
        // slice number runs on across chunks, which keeps the stripes alternating at the joins.
        for (float at = chunk; at < chunk + kChunkLength; at += kSliceLength)
            laySlice(mesh, poseAt(at), poseAt(at + kSliceLength), profileOf(slice++));
        parent.create("Strip").add<Model>(mesh.build()).castsShadow = false;
    }
}

std::vector<Edge> causewayProfile(const Land& land, int slice) {
    const bool odd = slice % 2 == 1;
    // On even slices the dash takes the road's colour, which makes a gap in the line without
    // changing the number of edges.
    const Color road = palette::kAsphalt.shaded(odd ? 1.12f : 1.05f), dash = odd ? palette::kSnow : road;
    const Color kerb = odd ? palette::kCherry : palette::kSnow, verge = land.ground.shaded(odd ? 1 : 0.95f);
    // The lines stand a third of the half-width from the middle, which gives three equal lanes:
    // with a half-width of 12 they are at -4 and 4, and each lane is 8 wide.
    constexpr float kLane = kRoadHalfWidth / 3, kDash = 0.25f, kKerb = 1.4f, kShore = 5;
    return {{-kLandHalfWidth - kShore, kSeaLevel, land.shore},
            {-kLandHalfWidth, 0, verge},
            {-kRoadHalfWidth - kKerb, 0, kerb},
            {-kRoadHalfWidth, 0, road},
            {-kLane - kDash, 0, dash},
            {-kLane + kDash, 0, road},
            {kLane - kDash, 0, dash},
            {kLane + kDash, 0, road},
            {kRoadHalfWidth, 0, kerb},
            {kRoadHalfWidth + kKerb, 0, verge},
            {kLandHalfWidth, 0, land.shore},
            {kLandHalfWidth + kShore, kSeaLevel}};
}

/// Fine detail in the middle lane, which gives the smallest monster a sense of its size and speed.
void addRoadStuds(SplinePath& path, float end) {
    constexpr float kSpacing = 4, kRun = 40;
    for (float from = -kRun; from < end; from += kRun) {
        MeshBuilder mesh;
        mesh.color(palette::kSunflower).glow(0.3f);
        for (float at = from; at < from + kRun; at += kSpacing)
            for (const float offset : {-1.7f, 1.7f}) {
                const Pose pose = beside(path, at, offset);
                // Lifted slightly, because the road lies at height 0 and would flicker through
                // studs in the same plane.
                mesh.panel(pose.position + kUp * 0.03f, pose.rotation * kRight * 0.09f,
                           pose.rotation * kForward * 0.7f);
            }
        Model& studs = path.object().create("Studs").add<Model>(mesh.build());
        studs.castsShadow = false;
        // This holds for a whole model, which is why the studs are split into short runs of ten
        // pairs.
        studs.drawDistance = 70;
    }
}

/// Sends a thrown car spinning off the road, clear of even the smallest monster's camera.
class Tumble : public Component {
public:
    /// -1 to the left, 1 to the right.
    float side = 1;

    void onStep() override {
        Body& body = *object().get<Body>();
        // Waits until something else has thrown the car upwards. A parked or falling car stays
        // below this speed.
        if (body.velocity().y < 1) return;
        const Vec3 outwards = object().right() * side;
        body.setAngularVelocity(outwards * 4.0f - object().forward() * 5.0f * side);
        // A car thrown straight up at 10 leaves at 46 upwards, 60 forwards and 45 to its side, so
        // a harder throw also carries it further ahead.
        body.setVelocity(body.velocity() * 0.6f + object().forward() * (50 + body.velocity().y) + outwards * 45.0f +
                         kUp * 40.0f);
        // Once is enough: left on, it would launch the car again on each step of its rise.
        setEnabled(false);
    }
};

void addFlyingCar(Object& parent, const art::CarArt& art, Pose pose, float side) {
    Object& car = parent.create("ParkedCar").setPose(pose).setLayer(layers::kDebris);
    static const MeshPtr shade = MeshBuilder().color(palette::kGunmetal).ground(kUp * 0.04f, {2.3f, 4.6f}).build();
    car.create("Shade").add<Model>(shade).castsShadow = false;
    art::place(car, art);
    car.add<Collider>(Shape::standingBox(art.size));
    // Heavy and draggy, so that a car hops for the smallest monster and still stays in sight for the largest.
    Body& body = car.add<Body>(3400);
    body.drag = 3.5f;
    body.gravityScale = 7;
    // Tumble looks up the Body on its own object, so it belongs on the car and not on the sensor.
    car.add<Tumble>().side = side;
    Object& sensor = car.create("CarFly").setLayer(layers::kMonsterSensors);
    // The trigger reaches 1.5 past the car on each side and 2.5 at each end, so it is met before
    // the solid box.
    sensor.add<Collider>(Shape::box({art.size.x + 3, 24, art.size.z + 5})).setTrigger(true);
    sensor.add<CarFly>();
}

// Tells whether a row of scenery may stand here. A stretch at 200 blocks the distances between 182
// and 244, so of the rows at 182, 204, 226 and 248 only the first and the last are kept by it.
bool clearOfCourse(const LevelPlan& plan, float distance) {
    return std::abs(distance - plan.length) > 16 && std::ranges::none_of(plan.course, [&](const Stretch& stretch) {
               return distance > stretch.distance - 18 && distance < stretch.distance + 44;
           });
}

void addRoadside(SplinePath& path, const LevelPlan& plan, Random& random) {
    Object& roadside = path.object().create("Roadside");
    int row = 0;
    // `row` also counts the rows that are skipped, so the lamps stay on a regular grid of 44 with
    // gaps in it.
    for (float at = -60; at < plan.length + 300; at += 22, ++row) {
        if (!clearOfCourse(plan, at)) continue;
        for (const float side : {-1.0f, 1.0f}) {
            const art::Piece& tree = art::treeArt(random.pick(landOf(plan.setting).trees), random.below(4));
            art::place(roadside, tree, beside(path, at, side * random.range(21, 29), float(row) * 70),
                       random.range(1.1f, 1.7f));
            if (row % 2 == 0)
                art::place(roadside, art::propArt(art::Prop::Lamp), beside(path, at, side * 16.5f, -90 * side), 1.3f);
        }
        // The chance is drawn only for rows that pass the distance tests, so moving a limit also
        // shifts all later draws.
        if (at < 40 || at > plan.length - 40 || random.chance(0.45f)) continue;
        const art::CarArt& car = art::carArt(art::Car(random.below(art::kPrivateCarCount)), random.below(6));
        const int lane = random.between(-1, 1);
        // The middle of an outer lane is two thirds of the half-width out, hence 0.66. A car in
        // the middle lane leaves to the right.
        addFlyingCar(roadside, car, beside(path, at, kRoadHalfWidth * 0.66f * float(lane)), lane < 0 ? -1 : 1);
    }
}

void addIsland(Object& parent, Vec3 centre, const Land& land, Random& random) {
    using Kind = art::BuildingKind;
    constexpr std::array kKinds{Kind::House, Kind::Shop, Kind::Block, Kind::Office, Kind::Tower, Kind::Tower};
    Object& island = parent.create("Island", centre).setLocalEuler({0, random.range(-20, 20), 0});
    MeshBuilder ground;
    // The shore rises from radius 56 at the sea to 49 at height 0, where the flat top begins, so
    // the two rings have to share the 49.
    ground.color(land.shore).lathe(kZero, {{56, kSeaLevel}, {49, 0}}, 9, Caps::None);
    ground.color(land.ground).lathe(kZero, {{49, 0}, {0, 0}}, 9, Caps::None);
    island.add<Model>(ground.build()).castsShadow = false;
    for (const Vec3& lot : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}}) {
        art::place(island, art::buildingArt(random.pick(kKinds), random.below(4)), {lot * 13.0f, fromEuler(0, 180, 0)});
        // The turn of 45 degrees puts the trees between the buildings, about 37 from the centre
        // and so inside the flat top.
        art::place(island, art::treeArt(random.pick(land.trees), random.below(4)), {fromEuler(0, 45, 0) * lot * 26.0f},
                   1.4f);
    }
}

void addOffshore(SplinePath& path, const LevelPlan& plan, Random& random) {
    Object& offshore = path.object().create("Offshore");
    const Land& land = landOf(plan.setting);
    for (float at = 60; at < plan.length + 600; at += 190) {
        const Vec3 onPath = path.poseAt(at).position;
        addIsland(offshore, beside(path, at, random.range(105, 130)).position, land, random);
        // Takes only z from the path, because the rival lane is straight and does not follow the
        // curve.
        addIsland(offshore, {kRivalLaneX - random.range(72, 100), 0, onPath.z + 95}, land, random);
        Pose mooring = beside(path, at + 95, random.range(58, 80), random.range(0, 360));
        // `beside` gives the path's height, so the boat has to be lowered to the water.
        mooring.position.y = kSeaLevel;
        art::place(offshore,
                   art::propArt(random.chance(0.6f) ? art::Prop::Sailboat : art::Prop::Tugboat, random.below(4)),
                   mooring, 1.4f);
    }
}

} // namespace

Pose beside(const SplinePath& path, float distance, float offset, float yaw) {
    const Pose pose = path.poseAt(distance);
    // `yaw` turns only the resulting pose. The offset still goes along the path's own right.
    return {pose.position + pose.rotation * kRight * offset, pose.rotation * aroundAxis(kUp, yaw)};
}

// `index` is a row of kWeaves, from 0 to 4. The points go on to z 3200 whatever the level's
// length.
SplinePath& addPath(Scene& scene, int index) {
    constexpr float kPointSpacing = 40, kStraightStart = 40, kLongestRun = 3200;
    const Weave& weave = kWeaves[index];
    std::vector<Vec3> points;
    for (float z = 0; z <= kLongestRun; z += kPointSpacing) {
        // Straight up to z 40, then out to the right and back, with no point left of x 0. For the
        // Causeway x is 0 at z 40, 18 at z 400 and 0 again at z 760.
        const float turn = 2 * kPi * std::max(z - kStraightStart, 0.0f) / weave.period;
        points.emplace_back(weave.swing * (1 - std::cos(turn)) / 2, 0, z);
    }
    return scene.create(weave.name).add<SplinePath>(points);
}

void addTrack(SplinePath& path, const LevelPlan& plan) {
    layStrips(
        path.object(), plan.length + kBeyondFinish, [&](float at) { return path.poseAt(at); },
        [&](int slice) { return causewayProfile(landOf(plan.setting), slice); });
    addRoadStuds(path, plan.length);
    // The roadside draws first and the islands carry on from there, so one more draw for a tree
    // also changes the islands.
    Random random(std::uint64_t(plan.number));
    addRoadside(path, plan, random);
    addOffshore(path, plan, random);

    Object& ground = path.object().create("Ground").setLayer(layers::kGround);
    ground.tag = tags::kTerrain;
    // The top of the box is at height 0, and it reaches 600 before the start and 600 past the
    // finish. Half its width is 600 too, which takes in the widest swing of 300.
    ground.add<Collider>(Shape::box({1200, 20, plan.length + 1200}, {0, -10, plan.length / 2}));
}

void addRivalLane(Scene& scene, float endZ) {
    const auto profile = [](int slice) -> std::vector<Edge> {
        const Color track = palette::kViolet.shaded(slice % 2 == 0 ? 1 : 1.1f);
        constexpr float kHalf = kRivalLaneHalfWidth;
        return {{-kHalf, kSeaLevel, palette::kConcrete}, {-kHalf, 0, palette::kSnow},    {1 - kHalf, 0, track},
                {kHalf - 1, 0, palette::kSnow},          {kHalf, 0, palette::kConcrete}, {kHalf, kSeaLevel}};
    };
    layStrips(
        scene.create("RivalLane"), endZ + kBeyondFinish,
        [](float z) {
            // Only z varies, so `endZ` is a z coordinate and not a distance along the curved path.
            return Pose{{kRivalLaneX, 0, z}};
        },
        profile);
}

void addSeaAndSky(Scene& scene, const LevelPlan& plan) {
    const Land& land = landOf(plan.setting);
    const Look look = land.look(kReach);
    Object& environment = scene.create("Environment");
    environment.add<Environment>(look);
    EnvironmentHandler& weather = environment.add<EnvironmentHandler>();
    weather.skyboxe = look.sky;
    // With a haze alpha of 0.9 a tenth of the look's fog colour is left. The alpha has then done
    // its work as a weight, and the fog itself is made opaque.
    weather.Fogcolor = blend(look.fogColor, land.haze, land.haze.a).withAlpha(1);

    Object& sea =
        art::addWater(environment, {0, kSeaLevel, plan.length / 2}, {4 * kReach, plan.length + 4 * kReach}, 1.6f);
    sea.add<WaterScroll>();
}

} // namespace brontar::runner
