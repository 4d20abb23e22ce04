/*
 * Builds named displays of the game's art. Each entry of the table at the end pairs a name with a
 * function that fills a root object. Most of these come from lineUp, which calls an adder once for
 * each index with a place in a grid, and the adder turns the index into a kind and a variant. The
 * towns and the grounds lay out streets instead, and a town also brings its surroundings, light
 * and camera.
 */
#include "Exhibits.h"

#include "content/art/FerrisWheel.h"
#include "content/art/Looks.h"
#include "content/art/Pickups.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "platform/render/Camera.h"

namespace brontar::gallery {
namespace {

using namespace art;

/// Lays things out in rows that face the viewer.
std::function<void(Object&)> lineUp(int count, int perRow, float spacing, std::function<void(Object&, int, Pose)> add) {
    // Captures by value, because the function is kept in the table long after these arguments are
    // gone.
    return [=](Object& root) {
        // Rows grow towards negative x and z: with five to a row and a spacing of 9, index 7 is
        // column 2 of row 1, at x -18 and z -9.
        for (int i = 0; i < count; ++i) add(root, i, {Vec3(-(i % perRow), 0, -(i / perRow)) * spacing});
    };
}

// Runs through all variants of one kind before the next: with six variants, index 8 is variant 2
// of the second kind. Six to a row then gives each kind a row of its own.
std::function<void(Object&)> buildings(std::vector<BuildingKind> kinds, int variants) {
    return lineUp(int(kinds.size()) * variants, 6, 23, [=](Object& root, int i, Pose pose) {
        placeBuilding(root, buildingArt(kinds[std::size_t(i / variants)], i % variants), pose);
    });
}

// Both ends are included. The range follows the order of the enumeration, so a prop inserted
// between them joins the exhibit.
std::function<void(Object&)> props(Prop first, Prop last, float spacing) {
    return lineUp(int(last) - int(first) + 1, 5, spacing,
                  [=](Object& root, int i, Pose pose) { place(root, propArt(Prop(int(first) + i)), pose); });
}

// Each row is one kind of building, with one more stage gone at each step: index 7 is the Block
// with two stages hidden.
void damaged(Object& root, int i, Pose pose) {
    static constexpr std::array kKinds{BuildingKind::House, BuildingKind::Block, BuildingKind::Tower};
    const PlacedBuilding building = placeBuilding(root, buildingArt(kKinds[std::size_t(i / 5)], 1), pose);
    // The smaller number keeps a building with fewer than four stages from being read past its
    // end.
    for (std::size_t stage = 0; stage < std::min(std::size_t(i % 5), building.stages.size()); ++stage)
        root.add<Component>().callAfter(0, [gone = building.stages[stage]] { gone->setActive(false); });
}

Ground groundAt(int column, int row) {
    // Scatters special lots thinly over the plan. Column 1 of row 2 gives 3 + 10 = 13, so it is a
    // hit and becomes a Plaza. The column picks the kind and must not be negative.
    if ((column * 3 + row * 5) % 13 == 0)
        return std::array{Ground::Park, Ground::Plaza, Ground::Park, Ground::CarPark, Ground::Water}[column % 5];
    // The order matters: the centre is tested first, so column 6 of row 4 is Paved although
    // columns beyond 5 are otherwise Yard.
    return row > 3 && column > 1 && column < 7 ? Ground::Paved
           : column > 5                        ? Ground::Yard
           : column < 3                        ? Ground::Gardens
                                               : Ground::Paved;
}

BuildingKind kindFor(const Streets::Spot& lot, Random& random) {
    using enum BuildingKind;
    // A kind that is listed twice is picked more often.
    static constexpr std::array kWorks{Factory, Warehouse, Warehouse, Factory, GasStation};
    static constexpr std::array kCentre{Tower, Office, Office, Block}, kHighStreet{Shop, Shop, Terrace, Block};
    // Returns before anything is drawn from random, so a garden lot uses up no draw for its kind.
    if (lot.ground == Ground::Gardens) return House;
    return lot.ground == Ground::Yard ? random.pick(kWorks) : random.pick(lot.row > 3 ? kCentre : kHighStreet);
}

/// A whole town, seen from a camera of its own.
std::function<void(Object&)> town(Vec3 eye, Vec3 target, bool night = false) {
    return [=](Object& root) {
        // Goes to both the look and the camera's far clip, so the two stay in step.
        constexpr float kReach = 450;
        const Streets streets = addStreets(root, {.groundAt = groundAt, .night = night});
        addSurround(root, {.size = streets.size});
        // A fixed seed, so that the town repeats from run to run. All choices share this one
        // sequence: an added draw, or loops in another order, changes everything placed after it.
        Random random(5);
        const auto any = [&] { return random.below(1000); };
        for (const auto& lot : streets.lots) placeBuilding(root, buildingArt(kindFor(lot, random), any()), lot.pose);
        for (const auto& spot : streets.lamps) place(root, propArt(Prop::Lamp), spot.pose);
        for (const auto& spot : streets.signals) place(root, propArt(Prop::TrafficLight, any()), spot.pose);
        // Picks among five consecutive props from Hydrant on, so it depends on their order in the
        // enumeration.
        for (const auto& spot : streets.furniture)
            place(root, propArt(Prop(int(Prop::Hydrant) + any() % 5)), spot.pose);
        for (const auto& spot : streets.centrepieces) place(root, propArt(Prop::Fountain), spot.pose);
        // The double remainder weights the trees: 0 to 6 become 0, 1, 2, 3, 0, 1, 2, so the first
        // three kinds come about twice as often as the fourth.
        for (const auto& spot : streets.trees) place(root, treeArt(Tree(any() % 7 % 4), any()), spot.pose);
        // Fills about one space in five, and only with the cars that come before Bus in the
        // enumeration.
        for (const auto& spot : streets.parking)
            if (random.chance(0.2f)) place(root, carArt(Car(any() % int(Car::Bus)), any()), spot.pose);

        root.create("Environment").add<Environment>(night ? nightLook(kReach) : dayLook(kReach));
        Object& camera = root.create("Camera", eye).lookAt(target);
        // Marks this as the scene's main camera.
        camera.tag = kMainCameraTag;
        camera.add<Camera>().farClip = kReach;
    };
}

void grounds(Object& root) {
    static constexpr std::array kGrounds{Ground::Park, Ground::Plaza, Ground::CarPark, Ground::Water};
    // The number of columns must match kGrounds, since at() throws for a column beyond its end.
    addStreets(root, {.columns = 4,
                      .rows = 3,
                      .groundAt = [](int column, int) { return kGrounds.at(std::size_t(column)); },
                      .sites = {{0, 1, 3, 2, Ground::Airfield}, {3, 1, 1, 2, Ground::Gardens}}});
}

using enum BuildingKind;
// Entries that share arguments are meant to be compared: town-night has the eye and target of
// town-chase, and differs only in the night flag.
const Exhibits kExhibits{
    {"city-homes", buildings({House, Shop, Terrace}, 6)},
    {"city-blocks", buildings({Block, Office}, 6)},
    {"city-towers", buildings({Tower}, 12)},
    {"city-works", buildings({GasStation, Warehouse, Factory}, 4)},
    {"city-civic", buildings({Barracks, FireStation, PoliceStation, Hospital, TownHall, ControlTower}, 1)},
    {"city-airport",
     lineUp(2, 2, 45,
            [](Object& root, int i, Pose pose) { placeBuilding(root, buildingArt(i ? Hangar : Terminal), pose); })},
    {"city-damage", lineUp(15, 5, 24, damaged)},
    {"city-grounds", grounds},
    {"prop-trees",
     lineUp(12, 6, 7, [](Object& root, int i, Pose pose) { place(root, treeArt(Tree(i % 6), i / 6), pose); })},
    {"prop-street", props(Prop::Lamp, Prop::Ramp, 9)},
    {"prop-works", props(Prop::Container, Prop::CargoShip, 22)},
    {"prop-base", props(Prop::Watchtower, Prop::Carriage, 15)},
    {"prop-wheel", [](Object& root) { placeFerrisWheel(root); }},
    {"prop-pickups", lineUp(kPickupCount + 1, 4, 1.6f,
                            [](Object& root, int i, Pose pose) {
                                // The one index past the last pickup is the parachute.
                                place(root, i < kPickupCount ? pickupArt(Pickup(i)) : parachuteArt(), pose,
                                      i < kPickupCount ? 1 : 0.5f);
                            })},
    {"vehicle-cars",
     lineUp(kCarCount, 4, 7.5f, [](Object& root, int i, Pose pose) { placeCar(root, carArt(Car(i)), pose); })},
    {"vehicle-parked", lineUp(6, 3, 6,
                              [](Object& root, int i, Pose pose) {
                                  // The first row shows three cars whole, and the second the
                                  // wrecks of the same three: index 4 is the wreck of car 1 and
                                  // stands directly behind it.
                                  place(root, i < 3 ? carArt(Car(i)) : wreckOf(carArt(Car(i - 3))), pose);
                              })},
    {"vehicle-armour",
     lineUp(kArmourCount, 3, 8, [](Object& root, int i, Pose pose) { placeArmour(root, Armour(i), pose); })},
    {"vehicle-air", lineUp(3, 3, 11, [](Object& root, int i, Pose pose) { placeAircraft(root, Aircraft(i), pose); })},
    {"vehicle-planes",
     lineUp(2, 2, 33, [](Object& root, int i, Pose pose) { placeAircraft(root, Aircraft(i + 3), pose); })},
    {"town-chase", town({-30, 45, -200}, {0, 12, -130})},
    {"town-night", town({-30, 45, -200}, {0, 12, -130}, true)},
    {"town-street", town({-57, 2.5f, -100}, {-50, 4, -60})},
    {"town-edge", town({-130, 45, -130}, {-200, 15, -190})},
    {"town-hills", town({130, 45, 60}, {200, 20, 130})},
    {"town-above", town({-60, 170, -250}, {0, 0, -60})},
};

} // namespace
} // namespace brontar::gallery
