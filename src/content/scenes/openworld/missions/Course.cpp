/*
 * Builds one driving course from its plan as a tree of objects that starts switched off, and
 * returns the LevelsData that points into it. The plan is a row of stations, each with a place,
 * heading and width, and every part of the course is set out from them. CourseBuilder's
 * constructor lays what all courses share: the start, road, pillars and fixtures. Then one of the
 * two finishing calls must follow, since only they set the end point. Triggers tagged as finish or
 * failure mark the goal and the faults, while solid shapes hold the car.
 */
#include "content/scenes/openworld/missions/Course.h"

#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/art/Spinner.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/missions/Bananas.h"
#include "content/scenes/openworld/missions/CourseArt.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

#include <span>

namespace brontar::openworld {
namespace {

using namespace art::palette;

constexpr Livery kRampLiveries[] = {
    {kCobalt, kOrange}, {kTeal, kCherry}, {kViolet, kSunflower}, {kOrange, kCobalt}, {kNavy, kLime}};
constexpr Livery kParkingLiveries[] = {
    {kSlate, kTeal}, {kNavy, kOrange}, {kGunmetal, kSunflower}, {kCobalt, kCherry}, {kCharcoal, kViolet}};

/// Counted from the two ends of the road.
constexpr std::size_t kStartStation = 2, kStartArchStation = 5, kFinishStation = 3;
/// Short enough for most of the road to be out of view.
constexpr std::size_t kStationsToAModel = 8, kStationsToAPillar = 5;
/// A car that sinks to this height has fallen off a ramp course.
constexpr float kFallenHeight = 1.2f;
// A full turn takes about 8.6 seconds, so one end or the other of the sails' bar comes down to the
// road every 4.3.
constexpr float kSailDegreesASecond = 42;

/// Puts its object back where it was built each time the course is set up.
class Restack : public Component {
public:
    // The pose is taken once, so the object must already stand in its final place when this runs.
    void onWake() override { home_ = object().pose(); }
    // Switching the course on again enables its crates and so rebuilds the pyramid. Without the
    // halt a crate would keep the speed it had when it was hit and slide off again.
    void onEnable() override {
        object().setPose(home_);
        object().get<Body>()->halt();
    }

private:
    Pose home_;
};

// Keeps only a reference to the plan, which must outlive the builder. The objects belong to the
// scene and stay when the builder goes.
class CourseBuilder {
public:
    CourseBuilder(Object& ground, const CoursePlan& plan, Livery livery)
        : plan_(plan), livery_(livery), root_(ground.create(plan.name)) {
        // Switched off before anything is added, so that no trigger or crate acts while the course
        // is half built.
        root_.setActive(false);
        // Filled here and not in the initialiser list, because level is declared before root_ and
        // would be initialised while root_ was still unset. The check points' parent must exist
        // before the fixtures, which hang their bananas on it.
        level = {.name = plan.name, .Level = root_, .CheckPointParent = root_.create("CheckPoints")};
        level.StartPoint = at("StartPoint", plan.stations.at(kStartStation));
        // Lifted a little, so that a car put here does not start inside the deck.
        level.StartPoint->moveBy(kUp * 0.1f);
        addArch(plan.stations.at(kStartArchStation), false);
        addRoad();
        addPillars();
        for (const Fixture& fixture : plan.fixtures) addFixture(fixture);
    }

    LevelsData level;

    void finishWithArch() {
        // Three stations before the last, which leaves road to run out on: with 20 stations it is
        // number 16.
        const Station& line = plan_.stations.at(plan_.stations.size() - 1 - kFinishStation);
        addArch(line, true);
        // Tall, for a car that is still in the air.
        level.EndPoint = sensor(at("Finish", line), tags::kFinish, Shape::standingBox({line.width + 2, 9, 1}));
        // A block beyond the ground to the east and west, but only to the middle of the road to the north and south,
        // which keeps it off the parking courses' ground.
        const Vec2 size = layout::sizeOf(layout::kRampGround) +
                          2.0f * Vec2(layout::kPitch, layout::kRoadWidth / 2 + layout::kPavementWidth);
        // Reaches from the ground up to kFallenHeight. The margins in the size are doubled because
        // the box is centred and grows on both sides.
        sensor(root_.create("FailZone"), tags::kLevelFail, Shape::standingBox({size.x, kFallenHeight, size.y}));
    }

    /// The finish lies at the bay's far end, so that the car is all in when it touches.
    void finishWithBay() {
        const Station& end = plan_.stations.back();
        Object& bay = at("Bay", end);
        // Moved back by half its length and 1 more, so its far edge stops 1 short of the last
        // station, where the roadblock stands.
        bay.moveBy(bay.forward() * -(kBayLength / 2 + 1));
        bay.add<Model>(bayMesh());
        level.EndPoint = sensor(bay.create("Finish", kForward * (kBayLength / 2 - 1.2f)), tags::kFinish,
                                Shape::standingBox({kBayWidth - 3, 2, 1}));
        addRoadblock(end, 0, end.width);
        // The width left on each side of the bay. If the road were 13 wide and the bay 5, each
        // side would have 4, and the neighbour would stand 4.5 from the middle, halfway across its
        // strip.
        const float room = (end.width - kBayWidth) / 2;
        for (const int side : {-1, 1}) {
            const art::Piece& car = art::carArt(side < 0 ? art::Car::Taxi : art::Car::Van, int(plan_.stations.size()));
            // A neighbour needs at least 0.1 to spare on either side, or its place stays empty.
            if (room < car.size.x + 0.2f) continue;
            Object& neighbour = art::place(bay, car, {kRight * float(side) * (kBayWidth + room) / 2.0f});
            solid(neighbour, Shape::standingBox(car.size), layers::kProps);
        }
    }

    /// Stacks of containers, wherever they are well clear of the road.
    void addContainers() {
        constexpr float kSetBack = 6.5f;
        // The step is odd, so the side changes each time: station 4 gets its stack on the left, 9
        // on the right, 14 on the left.
        for (std::size_t index = 4; index < plan_.stations.size(); index += 5) {
            const Station& station = plan_.stations[index];
            const Vec3 foot = flat(station.across((index % 2 ? 1 : -1) * (station.width / 2 + kSetBack)));
            // The margin is 1 less than the set-back, so the station that a stack belongs to does
            // not rule it out. With a height of 100, roads passing far overhead count as well.
            if (!isClear(foot, kSetBack - 1, 100)) continue;
            // Two tiers where the index leaves 1 when divided by 3, otherwise one: station 4 gets
            // two, 9 and 14 get one, 19 gets two.
            for (std::size_t tier = 0; tier < 1 + index % 3 % 2; ++tier) {
                const art::Piece& box = art::propArt(art::Prop::Container, int(index / 5 + 3 * tier));
                // A container longer across than along gets a quarter turn more, so that its long
                // side always follows the road.
                const Quat turn = aroundAxis(kUp, station.heading + (box.size.x > box.size.z ? 90 : 0));
                solid(art::place(root_, box, {foot + kUp * box.size.y * float(tier), turn}),
                      Shape::standingBox(box.size), layers::kProps);
            }
        }
    }

private:
    Object& at(const char* name, const Station& station) { return root_.create(name).setLocalPose(station.pose()); }

    static Object& sensor(Object& object, const char* tag, Shape shape) {
        object.tag = tag;
        object.setLayer(layers::kPickups).add<Collider>(std::move(shape)).setTrigger(true);
        return object;
    }

    // The layer decides the tag: what lies on the ground layer counts as ground, all else as
    // surroundings.
    static void solid(Object& object, Shape shape, int layer) {
        object.tag = layer == layers::kGround ? tags::kGround : tags::kEnv;
        object.setLayer(layer).add<Collider>(std::move(shape));
    }

    /// A block along a stretch: between two offsets from the edges (-1 left, 1 right), and between two heights.
    static Shape slab(const Station& from, const Station& to, Vec2 sides, Vec2 outsets, Vec2 heights) {
        // Eight corners, four from each station, so the block follows a stretch whose ends differ
        // in width, heading or height, which a plain box could not. On a road 10 wide, sides {-1,
        // 1} with no outsets span -5 to 5, while sides {1, 1} with outsets {0, t} span 5 to 5 + t,
        // a strip just outside the right edge.
        CollisionMesh hull;
        for (const Station* station : {&from, &to})
            for (const int corner : {0, 1})
                for (const float height : {heights.x, heights.y})
                    hull.vertices.push_back(station->across(sides[corner] * (station->width / 2 + outsets[corner])) +
                                            kUp * height);
        return Shape::mesh(std::move(hull));
    }

    void addRoad() {
        const auto& stations = plan_.stations;
        // The last piece is cut to what is left: 20 stations give the ranges 1 to 9, 9 to 17 and
        // 17 to 20.
        for (std::size_t first = 1; first < stations.size(); first += kStationsToAModel)
            root_.create("Road").add<Model>(
                roadMesh(plan_, first, std::min(first + kStationsToAModel, stations.size()), livery_));
        // A station's surface and edge describe the stretch that leads up to it from the one
        // before, so the first station has no stretch of its own.
        for (std::size_t index = 1; index < stations.size(); ++index) {
            const Station &from = stations[index - 1], &to = stations[index];
            // A gap gets neither deck nor edges, so a car that falls short drops through.
            if (to.surface == Surface::Gap) continue;
            solid(root_.create("Deck"), slab(from, to, {-1, 1}, {0, 0}, {-kDeckThickness, 0}), layers::kGround);
            for (const float side : {-1.0f, 1.0f}) {
                // Both are higher than they look, so that a wheel cannot climb over.
                const auto along = [&] {
                    return slab(from, to, Vec2(side), {0, kRailThickness}, {0, 2 * kRailHeight});
                };
                if (to.edge == Edge::Rails) solid(root_.create("Rail"), along(), layers::kProps);
                // The same strip as a rail, but a trigger: touching the cones fails the course
                // instead of stopping the car.
                if (to.edge == Edge::Cones) sensor(root_.create("Cones"), tags::kLevelFail, along());
            }
        }
        // Closes the road behind the start.
        addRoadblock(stations.front(), 0, stations.front().width);
    }

    /// No road below `height` comes within `margin` of that spot.
    bool isClear(Vec3 spot, float margin, float height) const {
        // Distances are taken on the plan, without height. For a station 10 wide and a margin of
        // 2.5, the spot has to be at least 7.5 from its middle.
        return std::ranges::none_of(plan_.stations, [&](const Station& station) {
            return station.position.y < height && length(flat(station.position - spot)) < station.width / 2 + margin;
        });
    }

    void addPillars() {
        constexpr float kThickness = 1.4f, kHeadroom = 4;
        for (std::size_t index = 1; index < plan_.stations.size(); index += kStationsToAPillar) {
            const Station& station = plan_.stations[index];
            const float height = station.position.y - kDeckThickness;
            // No pillar where the deck is almost on the ground, or where it would stand in a road
            // beneath. Only roads more than kHeadroom lower count, which also leaves out the
            // station itself: under a deck at 9, a road at 3 is in the way but one at 6 is not
            // looked at.
            if (height < 1 || !isClear(station.position, 2.5f, station.position.y - kHeadroom)) continue;
            Object& pillar = root_.create("Pillar").setLocalPose({flat(station.position), station.pose().rotation});
            MeshBuilder mesh;
            mesh.color(kSnow).box(kUp * height / 2.0f, {kThickness, height, kThickness}, kSideFaces);
            mesh.taperedBox(kUp * (height - 1), Vec2(kThickness), {station.width - 1, kThickness}, 1, {0, 0},
                            kSideFaces);
            pillar.add<Model>(mesh.build());
            // Only the shaft is solid, not the head that widens towards the deck.
            solid(pillar, Shape::standingBox({kThickness, height, kThickness}), layers::kProps);
        }
    }

    void addArch(const Station& station, bool finish) {
        at("Arch", station).add<Model>(archMesh(station.width, livery_.trim, finish));
    }

    void addFixture(const Fixture& fixture) {
        const Station& station = plan_.stations.at(fixture.station);
        switch (fixture.kind) {
        case Fixture::Banana:
            // Check points are listed in the order in which the plan names its bananas.
            level.CheckPoints.emplace_back(addCourseBanana(*level.CheckPointParent, station.pose(), station.width));
            break;
        case Fixture::Crates: addCrates(station); break;
        case Fixture::Windmill: addWindmill(station); break;
        // Blocks half of the road. On one 12 wide, side 1 puts the middle at 3 and covers 0 to 6,
        // while side 0 would cover the middle from -3 to 3.
        case Fixture::Roadblock: addRoadblock(station, fixture.side * station.width / 4, station.width / 2); break;
        }
    }

    void addRoadblock(const Station& station, float across, float width) {
        // The station gives the heading, and then only the position is replaced, so the block
        // stays square to the road.
        Object& block = at("Roadblock", station).setLocalPosition(station.across(across));
        block.add<Model>(roadblockMesh(width));
        solid(block, Shape::standingBox({width, 1.4f, 0.8f}), layers::kProps);
    }

    /// A pyramid to drive through.
    void addCrates(const Station& station) {
        // Rows of 4, 3, 2 and 1 make ten crates.
        constexpr int kRows = 4;
        constexpr float kSize = 1, kKilograms = 4;
        static const MeshPtr kCrate = MeshBuilder().bevelledBox(kUp * kSize / 2.0f, Vec3(kSize), 0.08f).build();
        for (int row = 0; row < kRows; ++row)
            for (int place = 0; place < kRows - row; ++place) {
                // Centres each row on the road with gaps of 0.15. The lowest lies at -1.725,
                // -0.575, 0.575 and 1.725 and the next at -1.15, 0 and 1.15, so every upper crate
                // rests on two below.
                const float across = (float(place) - float(kRows - row - 1) / 2) * kSize * 1.15f;
                Object& crate =
                    at("Crate", station).setLocalPosition(station.across(across) + kUp * kSize * float(row));
                crate.add<Model>(kCrate).tint = cycle(kBrights, row * 3 + place);
                solid(crate, Shape::standingBox(Vec3(kSize)), layers::kProps);
                crate.add<Body>(kKilograms);
                // Added last, once the crate is in place and has the body that Restack halts.
                crate.add<Restack>();
            }
    }

    /// Its sails sweep across the road, and a car that they catch starts again.
    void addWindmill(const Station& station) {
        // The hub is 0.15 higher than a sail is long, so the tips pass just above the deck.
        constexpr float kHubHeight = kSailLength + 0.15f;
        Object& gantry = at("Windmill", station);
        gantry.add<Model>(gantryMesh(station.width, kHubHeight));
        Object& sails = gantry.create("Sails", kUp * kHubHeight);
        sails.add<Model>(sailsMesh());
        // Turning about the road's own direction keeps the sails in a plane across it. The trigger
        // is on the same object and so turns with them, one bar through the hub with an arm each
        // way.
        sails.add<art::Spinner>(kForward * kSailDegreesASecond);
        sensor(sails, tags::kLevelFail, Shape::box({kSailWidth, 2 * kSailLength, 0.3f}));
    }

    const CoursePlan& plan_;
    Livery livery_;
    Object& root_;
};

} // namespace

// Any mode but kRampMission gets the parking finish, with a bay and containers. An index beyond
// the mode's plans throws.
LevelsData addCourse(Object& ground, int mode, std::size_t index) {
    const CoursePlan& plan = coursePlans(mode).at(index);
    if (mode == kRampMission) {
        CourseBuilder course(ground, plan, cycle(std::span(kRampLiveries), int(index)));
        course.finishWithArch();
        return course.level;
    }
    CourseBuilder course(ground, plan, cycle(std::span(kParkingLiveries), int(index)));
    course.finishWithBay();
    course.addContainers();
    return course.level;
}

} // namespace brontar::openworld
