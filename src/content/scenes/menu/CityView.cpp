/*
 * Builds the menu's backdrop: a small city with a monster in its middle square, moving cars, a
 * circling helicopter and a slowly swaying camera. addCityView lays the streets first, because
 * buildings, trees, lamps and cars all take their places from the Streets it gets back. One Random
 * with a fixed seed passes through the buildings and then the trees, so the order of draws decides
 * how the city looks. The monster and the camera boom are created in the scene itself, beside the
 * city. The camera's object goes back to the caller.
 */
#include "content/art/Effects.h"
#include "content/art/Looks.h"
#include "content/art/Monsters.h"
#include "content/art/Props.h"
#include "content/art/Spinner.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "content/scenes/menu/Parts.h"
#include "frame/SharedKeys.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

namespace brontar::menu {
namespace {

using namespace art;

// In metres. The monster stands on the origin, and the camera looks at it along z.
constexpr float kMonsterHeight = 34;
// Both the camera's far clip and the reach handed to dayLook, so the two change together.
constexpr float kViewReach = 520;
// The aim passes 19 units to the -x side of the origin, which leaves the monster off the centre of
// the view.
constexpr Vec3 kEye{-14, 15, -70}, kLookingAt{-19, 18, 0};
constexpr float kSwayDegrees = 6, kSwaySeconds = 11;
constexpr float kCarSpeed = 13;

/// Of the grid's middle cell, which is the monster's square.
constexpr int kMiddleColumn = 3, kMiddleRow = 2;

// The tests run in order: the square is picked out first, then the rows on the camera's side
// become park, and what remains is paved.
Ground groundAt(int column, int row) {
    if (column == kMiddleColumn && row == kMiddleRow) return Ground::Plaza;
    if (row < kMiddleRow) return Ground::Park;
    return Ground::Paved;
}

/// Low around the square, and rising behind it.
BuildingKind kindFor(const Streets::Spot& lot, Random& random) {
    static constexpr BuildingKind kNear[] = {BuildingKind::Shop, BuildingKind::Terrace, BuildingKind::Block};
    static constexpr BuildingKind kBehind[] = {BuildingKind::Block, BuildingKind::Office, BuildingKind::Terrace};
    // Tower is listed twice to weight the draw towards it.
    static constexpr BuildingKind kFar[] = {BuildingKind::Tower, BuildingKind::Tower, BuildingKind::Office};
    // Lots in rows other than the middle one and the next, lower rows included, draw from kFar.
    // The three lists need the same length, because the conditional must yield one array type.
    return random.pick(lot.row == kMiddleRow ? kNear : lot.row == kMiddleRow + 1 ? kBehind : kFar);
}

// Hides the building's first stage and starts a fire where its underside was: half the stage's
// height is taken off its position. The result is used as a position under building.root, so the
// stage must be a direct child of that root. The building needs at least one stage.
void setAblaze(const PlacedBuilding& building) {
    Object& top = *building.stages.front();
    top.setActive(false);
    const Vec3 broken = top.localPosition() - kUp * building.art.stages.front().size.y / 2.0f;
    fire(8).build(building.root.create("Fire", broken));
    smokeColumn(7).build(building.root.create("Smoke", broken + kUp * 6.0f));
}

void addBuildings(Object& city, const Streets& streets, Random& random) {
    constexpr Vec3 kFireNear{45, 0, 50};
    // Finds the lot nearest to kFireNear, the first of them on a tie. With no lots this is the end
    // iterator, which the loop below then never dereferences.
    const auto burning = std::ranges::min_element(
        streets.lots, {}, [&](const Streets::Spot& lot) { return distance(lot.pose.position, kFireNear); });
    // Must be a reference: the burning lot is recognised by its address, which a copy would not
    // share.
    for (const Streets::Spot& lot : streets.lots) {
        const BuildingKind kind = kindFor(lot, random);
        // Two draws are made for a lot, the kind in kindFor and then the variant from 0 to 3.
        // Another draw in between would change the buildings and trees after it.
        const PlacedBuilding building = placeBuilding(city, buildingArt(kind, random.below(4)), lot.pose);
        if (&lot == &*burning) setAblaze(building);
    }
}

void addStreetLife(Object& city, const Streets& streets, Random& random) {
    // Spots must lie more than 16 and less than 90 from the origin, and beyond z = -70 + 30 = -40.
    // A spot at (10, 0, 10) is about 14 away and is dropped, which keeps the monster's feet free.
    constexpr float kInView = 90, kClearOfEye = 30, kClearOfMonster = 16;
    const auto worthPlacing = [&](const Streets::Spot& spot) {
        const Vec3 at = spot.pose.position;
        return length(at) < kInView && length(at) > kClearOfMonster && at.z > kEye.z + kClearOfEye;
    };
    static constexpr Tree kTrees[] = {Tree::Oak, Tree::Oak, Tree::Blossom, Tree::Poplar};
    // A tree is drawn only for a spot that passes, so changing the limits above also changes the
    // kinds of the trees that follow.
    for (const Streets::Spot& spot : streets.trees)
        if (worthPlacing(spot)) place(city, treeArt(random.pick(kTrees)), spot.pose, 0.8f);
    for (const Streets::Spot& spot : streets.lamps)
        if (worthPlacing(spot)) place(city, propArt(Prop::Lamp), spot.pose);
}

/// Cars flee both ways along the road in front of the square.
void addTraffic(Object& city, const Streets& streets) {
    constexpr float kHalfRun = 110;
    constexpr Car kCars[] = {Car::Police, Car::Taxi, Car::Sports, Car::Bus, Car::Pickup, Car::Hatchback};
    // Picks the junction with negative z closest to zero. For z of -20, 20 and -60 the keys are
    // 20, infinity and 60, so -20 wins. There must be at least one junction.
    const Vec3 road = *std::ranges::min_element(streets.junctions, {},
                                                [](Vec3 junction) { return junction.z < 0 ? -junction.z : INFINITY; });
    for (std::size_t i = 0; i < std::size(kCars); ++i) {
        // Even cars drive towards +x and odd ones towards -x. Head starts spread the six over one
        // run: 0, 1/6, 2/6 and so on.
        const float way = i % 2 ? -1 : 1, headStart = float(i) / float(std::size(kCars));
        // The sign of way puts the two directions in lanes on opposite sides of the road's middle.
        const Vec3 middle{0, 0, road.z - way * streets.laneOffset};
        // Only a few, and in front of the camera: they keep their full detail, wheels and all, on every device.
        Piece look = carArt(kCars[i]);
        look.farMesh = nullptr;
        Object& car = place(city, look, {middle, facing(kRight * way)});
        // car is itself a reference, so the capture refers to the scene's object and outlives this
        // function. The other two are copied.
        const auto drive = [&car, middle, way](float runs) {
            // For the second car runs goes from 0.167 to 1.167. It wraps to 0 at the end of the
            // road, and finishes at 0.167 where it began, so the repeat shows no jump. Linear
            // easing keeps the speed even, at 220 / 13 or about 17 seconds a run.
            car.setLocalPosition(middle + kRight * way * blend(-kHalfRun, kHalfRun, wrap(runs, 1)));
        };
        city.world()
            .use<Tweens>()
            .value(car, headStart, headStart + 1, 2 * kHalfRun / kCarSpeed, drive)
            .ease(Ease::Linear)
            .loops(Tween::kForever);
    }
}

// The aircraft hangs 34 units off the pivot, so turning the pivot carries it round in a circle, 3
// units above the monster's height.
void addHelicopter(Object& city) {
    Object& orbit = city.create("Orbit", {0, 0, 14});
    orbit.add<Spinner>(Vec3{0, -20, 0});
    placeAircraft(orbit, Aircraft::Gunship, {{34, kMonsterHeight + 3, 0}, fromEuler(12, 0, 14)}, 0.7f);
}

void addMonster(Scene& scene) {
    // The stored choice may lie outside the list: -1 becomes 0, and a number too high becomes the
    // last monster.
    const int chosen =
        std::clamp(scene.world().use<Preferences>().getInt(keys::kSelectedPlayer, 0), 0, kMonsterCount - 1);
    Object& stand = scene.create("MenuMonster", {0, kKerbHeight, -6}).setLocalEuler({0, 218, 0});
    stand.add<Animator>(showMonsterGraph(chosen), buildMonster(stand, chosen, kMonsterHeight).root);
}

// The boom stands at the origin with the eye as its child, so turning the boom swings the eye
// around the monster. It goes from -6 to 6 degrees in 11 seconds and back again.
Object& addCamera(Scene& scene) {
    Object& boom = scene.create("CameraBoom").setLocalEuler({0, -kSwayDegrees, 0});
    scene.world()
        .use<Tweens>()
        .rotate(boom, fromEuler(0, kSwayDegrees, 0), kSwaySeconds)
        .ease(Ease::InOutSine)
        .loops(Tween::kForever, Tween::Repeat::BackAndForth);

    // Both points are in the boom's space, so the aim turns with the boom.
    Object& eye = boom.create("Main Camera", kEye).setLocalRotation(facing(kLookingAt - kEye));
    eye.tag = kMainCameraTag;
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 46;
    camera.nearClip = 2;
    camera.farClip = kViewReach;
    return eye;
}

} // namespace

Object& addCityView(Scene& scene) {
    scene.create("Environment").add<Environment>(dayLook(kViewReach));
    Object& city = scene.create("City");
    // Odd counts, 7 by 5, give the grid a true middle cell at column 3, row 2, the one groundAt
    // turns into the square.
    const Streets streets =
        addStreets(city, {.columns = 2 * kMiddleColumn + 1, .rows = 2 * kMiddleRow + 1, .groundAt = groundAt});
    addSurround(city, {.size = streets.size, .barrier = false});

    // A fixed seed gives the same city at every visit.
    Random random(4);
    addBuildings(city, streets, random);
    addStreetLife(city, streets, random);
    addTraffic(city, streets);
    addHelicopter(city);
    addMonster(scene);
    return addCamera(scene);
}

} // namespace brontar::menu
