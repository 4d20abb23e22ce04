/*
 * Dresses the sites that the layout sets aside with ground, gateways, buildings and things to
 * break. A lot turns places in metres from its site's middle into poses in the city; the plot then
 * puts the things there, gives them their rules and keeps outlines for the map. Outlines are
 * painted in the order they were made, so paving has to come before what stands on it. The room
 * reserved here holds back the trees and furniture of the districts, which therefore have to be
 * added afterwards.
 */
#include "content/art/Cache.h"
#include "content/art/Landmarks.h"
#include "content/art/Palette.h"
#include "content/art/Spinner.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/city/Parts.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "platform/physics/Collider.h"

namespace brontar::openworld::city {
namespace {

using namespace layout;
using namespace art::palette;
using art::Gateway;
using art::Prop;
using art::Tree;
using smash::Stuff;
using Kind = art::BuildingKind;

// Degrees, clockwise as seen from above.
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;

/// A site being dressed. Places are in metres east and north of its middle.
struct Lot {
    // Both members are references, so a lot must not outlive the plot or the site it was made
    // from.
    Plot& plot;
    const art::Site& site;

    Pose at(float east, float north, float yaw = kNorth) const { return on(site, east, north, yaw); }

    /// Each layer lies a little above the one before. With a `slab` size, it is chequered when seen from close by.
    void pave(Vec2 middle, Vec2 size, Color color, int layer = 1, Vec2 slab = {0, 0}) const {
        // Layer 3 lies 6 cm up: overlapping sheets do not flicker through each other, yet hardly
        // show as a step.
        constexpr float kLayerHeight = 0.02f;
        const Pose pose = at(middle.x, middle.y);
        art::addPaving(plot.scenery(), pose.position + kUp * (kLayerHeight * float(layer)), size, color, slab);
        // Without height, so the map gives it no dark edge.
        plot.mark({pose, {size.x, 0, size.y}, color});
    }
    /// Painted lines, side by side along x.
    void paintLines(Vec2 first, Vec2 size, int count, float pitch, Color color) const {
        for (int i = 0; i < count; ++i) pave(first + Vec2(pitch * float(i), 0), size, color, 3);
    }
    void mow() const { pave({0, 0}, sizeOf(site), kGrass, 1, {4, sizeOf(site).y}); }

    // The posts are boxes in the arch's own space and so leave the scale out, while the plot's
    // room is in the city's metres and has to be scaled.
    void gateway(Gateway which, Pose pose, float scale = 1) const {
        Object& arch = art::placeGateway(plot.scenery(), which, pose, scale);
        for (const float side : {-1.0f, 1.0f})
            Plot::makeSolid(arch, {0.9f, 8, 0.9f}, kRight * side * art::kGatewayHalfWidth);
        // Only callers that ask `isFree` heed this; the plot itself puts things down wherever it
        // is told.
        plot.reserve(pose.position, (art::kGatewayHalfWidth + 2) * scale);
    }

    void fence(const art::Piece& piece, Stuff stuff, Vec2 from, Vec2 to) const {
        // Whole pieces only, spread evenly: a 16 m run of 3 m pieces rounds 5.33 to five, 3.2 m
        // apart. A run shorter than half a piece gets none.
        const float lengths = std::round(distance(from, to) / piece.size.x);
        // The quarter turn lays the piece's x axis, along which its length is measured, in line
        // with the run.
        const float yaw = yawOf({to.x - from.x, 0, to.y - from.y}) + 90;
        for (float i = 0; i < lengths; ++i) {
            const Vec2 middle = blend(from, to, (i + 0.5f) / lengths);
            plot.prop(piece, stuff, at(middle.x, middle.y, yaw));
        }
    }
};

art::FerrisWheelRig addFunfair(const Lot& lot) {
    Plot& plot = lot.plot;
    lot.mow();
    lot.pave({0, 8}, {22, 83}, kSand, 2, {3.7f, 3.7f});
    lot.pave({0, -8}, {80, 14}, kRose, 3, {3.5f, 3.5f});
    lot.gateway(Gateway::Funfair, lot.at(0, 14), 0.85f);
    plot.prop(art::bigTopArt(0), Stuff::Wood, lot.at(-27, 10, kEast), 1.2f);
    plot.prop(art::bigTopArt(1), Stuff::Wood, lot.at(34, -27, kNorth));
    plot.prop(art::bigTopArt(5), Stuff::Wood, lot.at(-34, -27, kNorth));
    plot.prop(art::carouselArt(), Stuff::Wood, lot.at(20, 10), 1.2f).child(0).add<art::Spinner>(kUp * 25.0f);
    for (int i = 0; i < 4; ++i) {
        // Two rows of two: 0 and 1 stand west and east at 30, then 2 and 3 likewise at 36. The yaw
        // of `-side * 90` turns each pair towards the path between them.
        const float side = i % 2 ? 1 : -1, north = i < 2 ? 30 : 36;
        plot.prop(art::propArt(Prop::MarketStall, i), Stuff::Wood, lot.at(side * 13, north, -side * 90));
        plot.tree(Tree::Palm, i, lot.at(side * (i < 2 ? 22 : 36), north), 1.2f);
        plot.prop(Prop::Bench, 0, lot.at(side * 9.5f, north - 32, -side * 90));
    }
    art::FerrisWheelRig wheel = art::placeFerrisWheel(plot.scenery(), ferrisWheel());
    // The four feet and the low base are made solid one by one, each call adding another box to
    // the same root.
    for (const Vec3& foot : {Vec3{10, 0, 4.5f}, Vec3{10, 0, -4.5f}, Vec3{-10, 0, 4.5f}, Vec3{-10, 0, -4.5f}})
        Plot::makeSolid(wheel.root, {1.2f, 3, 1.2f}, foot);
    Plot::makeSolid(wheel.root, {24, 0.18f, 11});
    plot.mark({ferrisWheel(), wheel.size, kViolet});
    return wheel;
}

void addStation(const Lot& lot) {
    Plot& plot = lot.plot;
    lot.pave({0, 0}, sizeOf(lot.site), kPavement, 1, {5, 5});
    lot.pave({-3, 0}, {34, 10}, kPeach, 2, {2.5f, 2.5f});
    lot.gateway(Gateway::Station, lot.at(2, 0, kEast), 0.8f);
    plot.building(Kind::TownHall, 1, lot.at(6, -34, kWest));
    // An old train stands on a siding, where it can be seen from close by.
    for (const float north : {11.0f, 21.0f, 31.0f, 41.0f}) plot.decor(art::propArt(Prop::Track), lot.at(6, north));
    plot.prop(Prop::Locomotive, 0, lot.at(6, 13, kSouth));
    plot.prop(Prop::Carriage, 0, lot.at(6, 26, kSouth));
    plot.prop(Prop::BusStop, 0, lot.at(4, -12, kWest));
    for (int i = 0; i < 3; ++i) plot.tree(Tree::Blossom, i, lot.at(-12, 20 + 11 * float(i)));
}

void addHome(const Lot& lot) {
    Plot& plot = lot.plot;
    lot.mow();
    lot.pave({0, -9}, {3, 22}, kSand, 2, {1.5f, 1.5f});
    lot.pave({11, -12}, {5, 16}, kPavement, 2, {2.5f, 2.5f});
    plot.building(Kind::House, 1, lot.at(-3, 7, kSouth), 1.25f);
    // Fills the gap between the fence, which ends at -3.4, and the bushes, which begin at 4.8.
    lot.gateway(Gateway::Home, lot.at(0, -7), 0.48f);
    plot.decor(art::swimmingPoolArt(), lot.at(13, 5));
    lot.fence(art::picketFenceArt(), Stuff::Wood, {-19.4f, -7}, {-3.4f, -7});
    lot.fence(art::picketFenceArt(), Stuff::Wood, {-19.4f, -7}, {-19.4f, 17});
    plot.tree(Tree::Blossom, 0, lot.at(17.5f, -5));
    plot.tree(Tree::Oak, 1, lot.at(12, 16));
    for (const float east : {4.8f, 7.0f}) plot.tree(Tree::Bush, int(east), lot.at(east, -7));
    plot.prop(Prop::PostBox, 0, lot.at(2.6f, -9, kSouth));
}

void addPoliceStation(const Lot& lot) {
    lot.pave({0, -9}, {40, 22}, kAsphalt);
    lot.pave({0, -9}, {6, 22}, kPowderBlue, 2, {2, 2});
    for (const float first : {-14.0f, 7.0f}) lot.paintLines({first, -5}, {0.2f, 6}, 3, 4, kSnow);
    lot.gateway(Gateway::Police, lot.at(0, -4), 0.65f);
    lot.plot.building(Kind::PoliceStation, 0, lot.at(0, 9, kSouth), 1.2f);
    for (const float east : {-12.0f, -8.0f, 9.0f, 13.0f})
        lot.plot.explosive(art::carArt(art::Car::Police), lot.at(east, -5, kSouth));
    for (const float east : {-16.0f, 16.0f}) lot.plot.tree(Tree::Poplar, 0, lot.at(east, 8));
}

void addPetrolPump(const Lot& lot) {
    lot.pave({0, -4}, {40, 32}, kAsphalt.shaded(1.3f), 1, {4, 4});
    lot.paintLines({-2.5f, -10}, {0.25f, 18}, 2, 5, kSunflower);
    lot.gateway(Gateway::Petrol, lot.at(11, -6, 25), 0.55f);
    lot.plot.building(Kind::GasStation, 0, lot.at(0, 7, kSouth), 1.25f);
    lot.plot.explosive(art::carArt(art::Car::Tanker), lot.at(15, 3, kSouth));
    lot.plot.explosive(art::propArt(Prop::Barrels), lot.at(-13, 2));
    lot.plot.prop(Prop::Billboard, 2, lot.at(-15, 14, kSouth - 20));
}

void addMarket(const Lot& lot) {
    lot.gateway(Gateway::Market, lot.at(0, -8), 0.7f);
    // Spans the site's whole width, so that the districts' trees and furniture leave the square to
    // the stalls.
    lot.plot.reserve(centreOf(lot.site), sizeOf(lot.site).x / 2);
    lot.plot.prop(Prop::Fountain, 0, lot.at(0, 14));
    // Runs on over both sides, so the fourteen stalls get the numbers 0 to 13.
    int stall = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float north : {-3.0f, 2.5f, 8.0f})
            for (const float east : {5.5f, 15.0f})
                lot.plot.prop(art::propArt(Prop::MarketStall, stall++), Stuff::Wood,
                              lot.at(side * east, north, -side * 90));
        lot.plot.prop(art::propArt(Prop::MarketStall, stall++), Stuff::Wood, lot.at(side * 8.5f, -9, kSouth));
        lot.plot.prop(art::propArt(Prop::Crates), Stuff::Wood, lot.at(side * 13, -9, side * 30), 0.6f);
    }
}

void addAirport(const Lot& lot) {
    Plot& plot = lot.plot;
    lot.pave({0, -42}, {sizeOf(lot.site).x, 74}, kConcrete, 1, {9, 9});
    lot.pave({0, -55}, {140, 0.5f}, kSunflower, 3);
    lot.paintLines({-66, -30}, {0.5f, 50}, 2, 126, kSunflower);
    lot.paintLines({0, -62}, {1, 5}, 9, 2, kSnow);
    plot.building(Kind::Terminal, 0, lot.at(-4, -24, kSouth));
    plot.building(Kind::ControlTower, 0, lot.at(27, -24, kSouth), 1.2f);
    for (const float east : {-140.0f, -95.0f, 135.0f}) plot.building(Kind::Hangar, int(east > 0), lot.at(east, -55));
    // The plot needs an explosive's piece to outlive it, hence the static cache, which also lets
    // the three airliners share one.
    const auto park = [&](art::Aircraft kind, Pose pose) {
        // Only the fuselage is solid, so that one can walk under the wings.
        static art::Cache<art::Aircraft, art::Piece> fuselages;
        plot.explosive(fuselages.get(kind,
                                     [&] {
                                         // A copy, so that narrowing it leaves the shared art as
                                         // it was. Wings 40 m across leave a body 6 m wide.
                                         art::Piece piece = art::aircraftArt(kind);
                                         piece.size.x *= 0.15f;
                                         return piece;
                                     }),
                       pose);
    };
    park(art::Aircraft::Airliner, lot.at(-16, -55, 165));
    park(art::Aircraft::Airliner, lot.at(-62, -14, kNorth));
    park(art::Aircraft::Airliner, lot.at(90, -22, kNorth));
    park(art::Aircraft::JetFighter, lot.at(-95, -22, kNorth));
    plot.explosive(art::carArt(art::Car::Tanker), lot.at(-48, -36, 30));
    plot.prop(Prop::Radar, 0, lot.at(150, -15, kWest));
    for (const float east : {46.0f, 80.0f, 92.0f, 104.0f}) plot.tree(Tree::Palm, int(east), lot.at(east, -74));
}

void addArmyBase(const Lot& lot) {
    // The yard runs from `kFront` to `kHalf`, 116 m in all, which puts its middle at (72 - 44) / 2
    // = 14, the place written out for the paving. If either end changes, that number has to
    // follow.
    constexpr float kHalf = 72, kFront = -44, kGate = 8;
    Plot& plot = lot.plot;
    lot.pave({0, 14}, {2 * kHalf, kHalf - kFront}, kKhaki, 1, {12, 12});
    lot.pave({0, -20}, {12, 118}, kAsphalt, 2);
    lot.pave({12, -56}, {12, 12}, kAsphalt);
    for (float north = -74; north < 30; north += 8) lot.pave({0, north}, {0.35f, 4}, kSunflower, 3);
    lot.gateway(Gateway::ArmyBase, lot.at(0, kFront), 1.05f);
    // An open line that starts east of the gate and ends west of it, so that twice `kGate`, 16 m,
    // stays free for the 12 m road.
    const std::vector<Vec2> fence{{kGate, kFront}, {kHalf, kFront},  {kHalf, kHalf},
                                  {-kHalf, kHalf}, {-kHalf, kFront}, {-kGate, kFront}};
    for (std::size_t i = 0; i + 1 < fence.size(); ++i)
        lot.fence(art::propArt(Prop::Fence), Stuff::Metal, fence[i], fence[i + 1]);
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2& spot : {Vec2{23, kFront + 4}, Vec2{kHalf - 4, kFront + 4}, Vec2{kHalf - 4, kHalf - 4}})
            plot.prop(Prop::Watchtower, 0, lot.at(side * spot.x, spot.y, kSouth));
        plot.prop(Prop::Sandbags, 0, lot.at(side * 9, kFront - 3));
    }
    plot.building(Kind::Hangar, 2, lot.at(0, 52, kSouth));
    // Barracks and tents face each other across the base at -22, -2, 18 and 38, each tent with its
    // crates 9 m further north.
    for (int i = 0; i < 4; ++i) {
        const float north = 20 * float(i) - 22;
        plot.building(Kind::Barracks, i, lot.at(-52, north, kEast));
        plot.prop(art::propArt(Prop::Tent, i), Stuff::Wood, lot.at(58, north, kWest));
        plot.explosive(art::propArt(Prop::Crates, 1), lot.at(58, north + 9));
    }
    plot.explosive(art::armourArt(art::Armour::RocketTruck), lot.at(-15, 2, 120));
    plot.explosive(art::armourArt(art::Armour::Jeep), lot.at(-12, -50, 150));
    plot.prop(Prop::Radar, 0, lot.at(18, 22, kSouth + 30), 1.6f);
    plot.prop(Prop::WaterTower, 0, lot.at(-28, 24));
}

/// Shallow enough to wade and drive through.
void addBasin(const Lot& lot, Vec2 middle, Vec2 size) {
    // One metre more on each side shows as a white rim, 6 cm below the water.
    lot.pave(middle, size + 2.0f, kSnow, 2);
    Object& water = art::addWater(lot.plot.scenery(), lot.at(middle.x, middle.y).position + kUp * 0.1f, size);
    water.setLayer(layers::kDefault).tag = tags::kWaterCar;
    // A trigger, so that bodies pass into the water instead of standing on it.
    water.add<Collider>(Shape::standingBox({size.x, 1, size.y})).setTrigger(true);
    lot.plot.mark({water.pose(), {size.x, 0, size.y}, kWater});
}

void addDockyard(const Lot& lot) {
    Plot& plot = lot.plot;
    lot.pave({0, 0}, sizeOf(lot.site), kConcrete, 1, {8, 8});
    // The lines at -7.5 and 1.5 lie equally far from the cranes at -3, and the one at 24 runs
    // midway between the container rows at 16 and 32.
    for (const float north : {-7.5f, 1.5f, 24.0f}) lot.pave({15, north}, {170, 0.4f}, kSunflower, 3);
    addBasin(lot, {15, -28}, {170, 36});
    lot.gateway(Gateway::Docks, lot.at(-14, 4, 160), 0.9f);
    plot.prop(Prop::CargoShip, 1, lot.at(0, -22, kEast));
    plot.prop(Prop::CargoShip, 0, lot.at(66, -22, kWest));
    plot.prop(Prop::Tugboat, 2, lot.at(-48, -26, 70));
    int crane = 0;
    for (const float east : {-34.0f, 12.0f, 62.0f}) plot.prop(Prop::DockCrane, crane++, lot.at(east, -3, kSouth));
    for (int i = 0; i < 24; ++i) {
        // Two rows of twelve, each with 14 m more after its sixth: that one stands at 28, and the
        // seventh at 45.6 instead of 31.6.
        const float east = 10 + 3.6f * float(i % 12) + (i % 12 < 6 ? 0 : 14), north = i < 12 ? 16 : 32;
        Object& container = plot.prop(Prop::Container, i * 5, lot.at(east, north));
        const art::Piece& above = art::propArt(Prop::Container, i * 3 + 2);
        // Two in three carry a second container, hung on the lower one's child so that it goes
        // where that goes.
        if (i % 3 != 1) art::place(container.child(0), above, {kUp * above.size.y});
    }
    for (int i = 0; i < 3; ++i) {
        plot.building(Kind::Warehouse, i, lot.at(-120 + 26 * float(i), 30, kSouth));
        plot.explosive(art::propArt(Prop::OilTank, i), lot.at(122, 30 - 22 * float(i)));
        plot.prop(art::propArt(Prop::Crates), Stuff::Wood, lot.at(-48 - 11 * float(i), 2, 40 * float(i)));
    }
    plot.prop(Prop::Lighthouse, 0, lot.at(-100, -36), 1.3f);
}

void addBoats(Plot& plot) {
    for (int i = 0; i < 9; ++i) {
        // Moored beyond the southern wall, and so mere decor. `i * 5 % 3` runs 0, 2, 1 over and
        // over, which staggers the boats by 0, 70 and 35 m.
        const Vec3 mooring{-380 + 92 * float(i), -art::kSeaDepth, -kHalfSize - 70 - 35 * float(i * 5 % 3)};
        const Prop kind = i < 6 ? Prop::Sailboat : i % 2 ? Prop::Tugboat : Prop::CargoShip;
        plot.decor(art::propArt(kind, i), {mooring, aroundAxis(kUp, 60 + 23 * float(i % 4))}, 1.3f);
    }
}

void addStuntPark(const Lot& lot) {
    lot.pave({0, 0}, sizeOf(lot.site), kAsphalt.shaded(1.45f), 1, {12, 12});
    lot.gateway(Gateway::StuntPark, lot.at(-sizeOf(lot.site).x / 2, 0, kEast), 0.8f);
}

/// A target, benches and flowers on the lawn where the sky-dive ends.
void addCentralPark(const Lot& lot) {
    constexpr float kFromPath = 3.2f, kFirstBench = kDropZoneRadius + 3;
    // Two benches to each of four paths: the halved index turns by quarters, and its parity picks
    // the side. For 5 that is 180 degrees and the side +1.
    for (int i = 0; i < 8; ++i) {
        const Quat path = aroundAxis(kUp, 90 * float(i / 2));
        const float side = i % 2 ? 1 : -1;
        const Vec3 bench = centreOf(lot.site) + path * Vec3(side * kFromPath, 0, kFirstBench);
        // `Plot::prop` does not ask this itself, so a bench that would stand in reserved room has
        // to be left out here.
        if (!lot.plot.isFree(bench)) continue;
        lot.plot.prop(Prop::Bench, 0, {bench, path * aroundAxis(kUp, -side * 90)});
    }
    lot.plot.decor(art::landingLawnArt(), lot.at(0, 0));
}

} // namespace

art::FerrisWheelRig addSights(Plot& plot) {
    addCentralPark({plot, kCentralPark});
    addStation({plot, kStation});
    addHome({plot, kHome});
    addPoliceStation({plot, kPoliceStation});
    addPetrolPump({plot, kPetrolPump});
    addMarket({plot, kMarket});
    addAirport({plot, kAirport});
    addArmyBase({plot, kArmyBase});
    addDockyard({plot, kDockyard});
    addBoats(plot);
    for (const art::Site& ground : {kRampGround, kParkingGround}) addStuntPark({plot, ground});
    for (const Pose& pad : helicopterSpots()) plot.decor(art::propArt(Prop::Helipad), pad).setLocalScale({1, 0.8f, 1});
    // The caller gets the wheel's rig from here, which is why the funfair comes last.
    return addFunfair({plot, kFunfair});
}

} // namespace brontar::openworld::city
