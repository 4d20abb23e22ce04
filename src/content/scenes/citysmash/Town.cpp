/*
 * Lays out the city from a letter map and short lists of grid cells. TownBuilder lets
 * art::addStreets turn the map into blocks, lots and spots, then goes through those and puts
 * buildings, props, vehicles and defenders at the places that qualify. Its random generator has a
 * fixed seed and is shared by the steps, so their order and the number of draws in each decide how
 * the town looks. The vehicles go back to the caller switched off, together with the monster's
 * starting places.
 */
#include "content/scenes/citysmash/Town.h"

#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/Enemies.h"
#include "content/scenes/smash/Zoning.h"
#include "frame/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/Debris.h"
#include "smash/monster/Tags.h"

namespace brontar::citysmash {
namespace {

using art::Ground;
using art::Streets;
using smash::kCityScale;
using smash::Stuff;

constexpr int kSide = 8;
/// In the letters of `smash::Zoning`.
constexpr std::array<std::string_view, kSide> kMap{
    "SSHMDDMA", //
    "SsMDDDmA", //
    "SHPDQDMK", //
    "ShMCDmHI", //
    "SSHMPHHI", //
    "SPShHQIi", //
    "SsSHMHII", //
    "SSSShKII", //
};

struct Cell {
    int column, row;
};
// Helicopters hover over the road round these blocks. The rest stand on the road to the south of theirs.
constexpr Cell kHelicopterBeats[]{{2, 5}, {4, 3}, {1, 2}, {5, 2}, {6, 4}, {4, 5}, {2, 3}, {3, 1}, {6, 6}};
constexpr Cell kTankPosts[]{{7, 6}, {6, 5}, {5, 4}, {3, 4}, {1, 5}, {1, 3}, {3, 2}, {6, 2}, {4, 1}, {3, 6}};
constexpr Cell kGunPosts[]{{7, 7}, {5, 6}, {2, 6}, {6, 3}, {2, 2}, {5, 1}};
constexpr Cell kWavePosts[]{{1, 6}, {4, 7}, {7, 4}, {6, 1}, {3, 1}, {0, 3}, {2, 4}, {5, 3}};
/// The monster starts in these parks and squares, facing the middle of town.
constexpr Cell kStarts[]{{4, 3}, {5, 2}, {2, 5}, {1, 2}};

constexpr float kRoadWidth = 12;
constexpr float kCarScale = kCityScale * 1.2f;
/// In units: level with the monster's chest and jaws.
constexpr float kHelicopterAltitude = 20;
/// In units: left clear of trees and statues around a start.
constexpr float kStartClearing = 20;

class TownBuilder {
public:
    TownBuilder(Scene& scene, bool night)
        : town_(scene.create("Town")), streets_(art::addStreets(town_, {.columns = kSide,
                                                                        .rows = kSide,
                                                                        .groundAt = groundAt,
                                                                        .roadWidth = kRoadWidth,
                                                                        .scale = kCityScale,
                                                                        .night = night})) {}

    // Buildings, street life, cars and helicopters draw from random_ in this order, so a new draw
    // in an early step changes what the later ones get. Barrels, defences, tanks and starts draw
    // nothing and so do not disturb it.
    Town build() {
        art::addSurround(town_, {.size = streets_.size, .scale = kCityScale});
        smash::addGroundAndWalls(town_, streets_.size, kCityScale);
        addBuildings(town_.create("Buildings"));
        addStreetLife(town_.create("Props"));
        addBarrels(town_.create("Yards"));
        addDefences(town_.create("Defences"));

        Object& vehicles = town_.create("VehiclesTarget");
        addCars(vehicles.create("Cars"));
        addHelicopters(vehicles.create("Helicopters"));
        addTanks(vehicles.create("Tanks"));
        // Each group is switched off by itself while their parent is left alone, so that one kind
        // of vehicle can be switched on without the others.
        for (Object* group : vehicles.children()) group->setActive(false);
        return {vehicles, addStarts(town_.create("Starts"))};
    }

private:
    // Static, because it is handed to addStreets while the builder is still being constructed.
    static Ground groundAt(int column, int row) { return smash::Zoning(kMap).groundAt(column, row); }

    const Streets::Block& block(Cell cell) const {
        return *std::ranges::find_if(streets_.blocks, [&](const Streets::Block& each) {
            return each.column == cell.column && each.row == cell.row;
        });
    }

    Pose post(Cell cell) const {
        const Streets::Block& beside = block(cell);
        // Half the block plus half the scaled road reaches the middle of the road: a block 40 deep
        // beside a road 20 wide gives (40 + 20) / 2 = 30 from the block's centre.
        const float toRoad = (beside.size.y + kRoadWidth * kCityScale) / 2;
        return {flat(beside.centre) - kForward * toRoad, aroundAxis(kUp, cell.column < kSide / 2 ? 90 : -90)};
    }

    Pose besideBlock(const Streets::Block& around, float fromKerb, float altitude = 0) {
        return smash::besideBlock(around, fromKerb, altitude, random_);
    }

    void addBuildings(Object& parent) {
        smash::Zoning zoning(kMap);
        for (const Streets::Spot& lot : streets_.lots)
            smash::addBuilding(parent, zoning.nextBuilding(lot), random_.below(art::kBuildingVariants), lot.pose);
    }

    bool nearStart(Vec3 place) const {
        return std::ranges::any_of(kStarts,
                                   [&](Cell cell) { return distance(block(cell).centre, place) < kStartClearing; });
    }

    void addStreetLife(Object& parent) {
        // The clearing is tested in here, after the caller has drawn its art, so a tree left out
        // near a start still uses up its random numbers, and the later ones come out the same when
        // a start moves.
        const auto add = [&](const art::Piece& piece, Stuff stuff, const Streets::Spot& spot) {
            if (!nearStart(spot.pose.position)) smash::addProp(parent, piece, tags::kTree, stuff, spot.pose);
        };
        for (const Streets::Spot& spot : streets_.trees) {
            // A park spot passes without a draw; one on other ground uses one draw and keeps its
            // tree half the time.
            if (spot.ground != Ground::Park && !random_.chance(0.5f)) continue;
            add(art::treeArt(art::Tree(random_.below(int(art::Tree::Palm))), random_.below(3)), Stuff::Wood, spot);
        }
        for (const Streets::Spot& spot : streets_.lamps) add(art::propArt(art::Prop::Lamp), Stuff::Metal, spot);
        for (const Streets::Spot& spot : streets_.centrepieces)
            add(art::propArt(art::Prop::Fountain), Stuff::Metal, spot);
    }

    /// Loose barrels in the works' yards, which leap away from the monster's feet.
    void addBarrels(Object& parent) const {
        constexpr float kMass = 0.16f, kGravityScale = 4;
        constexpr int kEveryNthSpot = 3;
        const art::Piece& piece = art::propArt(art::Prop::Barrels);
        int nth = 0;
        for (const Streets::Spot& spot : streets_.furniture) {
            // nth counts yard spots only, because other grounds are skipped before the increment:
            // of yard spots 0, 1, 2 and 3, numbers 0 and 3 get barrels.
            if (spot.ground != Ground::Yard || nth++ % kEveryNthSpot != 0) continue;
            Object& barrels = parent.create(piece.name).setLocalPose(spot.pose).setLayer(layers::kProps);
            art::place(barrels, piece, {}, kCityScale);
            barrels.add<Collider>(Shape::standingBox(piece.size * kCityScale));
            barrels.add<Body>(kMass).gravityScale = kGravityScale;
            barrels.add<Explosion>();
        }
    }

    // `kinds` limits the draw to the first so many values of art::Car, which is how the parked
    // cars stay private ones while the traffic lanes draw from a range of their own.
    Object& addCar(Object& parent, Pose pose, int kinds) {
        const art::CarArt& art = art::carArt(art::Car(random_.below(kinds)), random_.below(4));
        return smash::addProp(parent, art, tags::kVehicles, Stuff::Car, pose, kCarScale).object();
    }

    void addCars(Object& parent) {
        for (const Streets::Spot& spot : streets_.parking)
            if (random_.chance(spot.ground == Ground::CarPark ? 0.4f : 0.08f))
                addCar(parent, spot.pose, art::kPrivateCarCount);
        // laneOffset counts from the middle of the road, but besideBlock wants a distance from the
        // kerb: with a road 20 wide and an offset of 4, that is 10 - 4 = 6.
        const float laneFromKerb = kRoadWidth * kCityScale / 2 - streets_.laneOffset;
        // And some stand in the traffic lanes.
        for (const Streets::Block& each : streets_.blocks)
            if ((each.column + each.row) % 2 == 0) addCar(parent, besideBlock(each, laneFromKerb), art::kCarCount);
    }

    void addHelicopters(Object& parent) {
        for (const Cell beat : kHelicopterBeats)
            smash::addHelicopter(parent, besideBlock(block(beat), kRoadWidth * kCityScale / 2, kHelicopterAltitude));
    }

    void addTanks(Object& parent) {
        for (const Cell cell : kTankPosts) smash::addGun(parent, art::Armour::BattleTank, post(cell));
    }

    void addDefences(Object& parent) {
        for (const Cell cell : kGunPosts) smash::addGun(parent, art::Armour::TurretGun, post(cell));
        for (const Cell cell : kWavePosts) smash::addTankSpawner(parent, post(cell));
    }

    std::vector<Ref<Object>> addStarts(Object& parent) const {
        std::vector<Ref<Object>> starts;
        for (const Cell cell : kStarts) {
            // Its negative points at the origin, the middle of town, and the yaw of that is
            // rounded to the nearest quarter turn: 60 / 90 = 0.67 rounds to 1 and gives 90, while
            // 40 gives 0.
            const Vec3 place = flat(block(cell).centre);
            // Square to the grid, so that its first steps lead into a row of buildings and not across a junction.
            const float heading = std::round(yawOf(-place) / 90) * 90;
            starts.emplace_back(parent.create("Start", place).setEuler({0, heading, 0}));
        }
        return starts;
    }

    // Has to stay above streets_, whose initialiser already builds into it; members are
    // initialised in the order of their declaration.
    Object& town_;
    Streets streets_;
    /// The town is the same in every level and every run.
    Random random_{7};
};

} // namespace

Town addTown(Scene& scene, bool night) { return TownBuilder(scene, night).build(); }

} // namespace brontar::citysmash
