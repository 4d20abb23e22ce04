/*
 * Answers where things stand in the town: arrivals, parked vehicles, weapons, missions, police,
 * the railway and the gates. Two helpers do the placing. onRoad takes grid columns and rows, with
 * whole numbers on the road lines, and on() takes metres from a site's centre. Both use headings
 * in degrees clockwise from north. The lists are worked out afresh on each call and nothing is
 * kept between calls.
 */
#include "content/scenes/openworld/Layout.h"

#include "openworld/missions/LevelManager.h"

namespace brontar::openworld::layout {
namespace {

constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
/// From a road's centre line.
constexpr float kLane = kRoadWidth / 6, kKerbside = kRoadWidth / 2 - 1.2f;

// The offset is to the right of the heading, so one positive value keeps to the right-hand side in
// any direction: west of the centre line when heading south, north of it when heading west.
Pose onRoad(float column, float row, float heading, float toTheRight) {
    const Quat turn = aroundAxis(kUp, heading);
    return {gridPoint(column, row) + turn * kRight * toTheRight, turn};
}

// The comparisons are strict, so a point on a site's edge is outside it and counts as road. For a
// site from column 2 to 3, column 2.5 can be inside, but 2 and 3 cannot.
bool isInside(const art::Site& site, float column, float row) {
    return column > float(site.column) && column < float(site.column + site.columns) && row > float(site.row) &&
           row < float(site.row + site.rows);
}

bool isRoad(float column, float row) {
    return std::ranges::none_of(kSites, [&](const art::Site& site) { return isInside(site, column, row); });
}

} // namespace

const art::Site& courseGround(int mode) { return mode == kRampMission ? kRampGround : kParkingGround; }

Vec3 centreOf(const art::Site& site) {
    return gridPoint(float(site.column) + float(site.columns) / 2, float(site.row) + float(site.rows) / 2) +
           kUp * art::kKerbHeight;
}

// Half a road and one pavement come off at each side, which leaves the ground inside the
// pavements.
Vec2 sizeOf(const art::Site& site) { return Vec2(site.columns, site.rows) * kPitch - kRoadWidth - 2 * kPavementWidth; }

// The offsets follow the compass whatever the yaw, which turns the pose alone.
Pose on(const art::Site& site, float east, float north, float yaw) {
    return {centreOf(site) + Vec3(east, 0, north), aroundAxis(kUp, yaw)};
}

Pose arrival(Place place) {
    switch (place) {
    case Place::FerrisWheel: return on(kFunfair, 0, 44, kSouth);
    case Place::Train: return on(kStation, -17, 0, kEast);
    case Place::Home: return on(kHome, 0, -18, kNorth);
    case Place::PoliceStation: return on(kPoliceStation, 0, -19, kNorth);
    case Place::Airport: return on(kAirport, 22, -72, -35);
    case Place::Market: return on(kMarket, 0, -21, kNorth);
    case Place::ArmyBase: return on(kArmyBase, 0, -62, kNorth);
    case Place::Dockyard: return on(kDockyard, -20, 22, 160);
    case Place::PetrolPump: return on(kPetrolPump, 0, -19, kNorth);
    }
    return {};
}

Vec3 dropZone() { return centreOf(kCentralPark); }

Pose portal() { return on(kPortalSquare, 0, 0, kSouth); }

std::vector<Pose> carSpots() {
    std::vector<Pose> spots{
        on(kCentralPark, -13, 17, 20),     on(kCentralPark, 14, 16, -25),      onRoad(6.6f, 7, kEast, kKerbside),
        onRoad(7.4f, 7, kEast, kKerbside), onRoad(6, 5.6f, kNorth, kKerbside), onRoad(8, 6.4f, kSouth, kKerbside),
        onRoad(7.4f, 5, kWest, kKerbside), on(kHome, 11, -11, kSouth),         on(kPetrolPump, -12, -12, kEast),
        on(kAirport, 34, -68, kWest),      on(kDockyard, -32, 20, kEast),      on(kStation, -14, -16, kNorth),
        on(kFunfair, 12, 45, kEast),       on(kArmyBase, 12, -56, kSouth),     onRoad(6.6f, 3, kWest, kKerbside),
        onRoad(8.4f, 4, kWest, kKerbside), onRoad(10, 6.4f, kNorth, kKerbside)};
    // Fills the odd rows with cars facing west, staggered by row: row 1 starts at column 0.45 and
    // row 3 at 2.45, then every fourth column. Places that fall inside a site are dropped.
    for (float row = 1; row < kBlocks; row += 2)
        for (float column = std::fmod(row, 4.0f) - 0.55f; column < kBlocks; column += 4)
            if (isRoad(column, row)) spots.push_back(onRoad(column, row, kWest, kKerbside));
    constexpr float kBay = 3.4f, kBayRow = 13;
    for (const art::Site& carPark : kCarParks)
        spots.insert(spots.end(),
                     {on(carPark, -3 * kBay, -kBayRow), on(carPark, kBay, 0, kSouth), on(carPark, 2 * kBay, kBayRow)});
    return spots;
}

std::vector<Pose> weaponSpots() {
    return {on(kCentralPark, 0, 13),    on(kCentralPark, -13, 0), on(kCentralPark, 13, 0), on(kCentralPark, 0, -14),
            on(kPoliceStation, 4, -12), on(kArmyBase, -5, -52),   on(kHome, -4, -11),      on(kDockyard, -16, 12)};
}

std::vector<Pose> missionZones() {
    // The gate is 7 m in from the ramp ground's western edge. The parking ground uses the same
    // offset.
    const float gate = -sizeOf(kRampGround).x / 2 + 7;
    return {on(kCentralPark, -42, 0, kWest), on(kCentralPark, 42, 0, kEast), on(kRampGround, gate, 0, kEast),
            on(kParkingGround, gate, 0, kEast)};
}

std::vector<Pose> helicopterSpots() {
    return {on(kCentralPark, 0, -38, kNorth), on(kArmyBase, 32, -26, kWest), on(kArmyBase, 32, 0, kWest),
            on(kAirport, 62, -52, kNorth)};
}

std::vector<Pose> tankSpots() {
    return {on(kCentralPark, 0, 40, kNorth), on(kArmyBase, -14, -38, 120), on(kArmyBase, -14, -26, 120),
            on(kArmyBase, -14, -14, 120)};
}

std::vector<Pose> policeSpawns() {
    std::vector<Pose> spawns;
    // Cars start midway between crossings on the even columns. Those in the lower rows face north
    // and the others south, so they set off towards the middle of the town.
    for (float column = 0; column <= kBlocks; column += 2)
        for (float row = 0.5f; row < kBlocks; row += 2)
            if (isRoad(column, row))
                spawns.push_back(onRoad(column, row, row < kBlocks / 2.0f ? kNorth : kSouth, kLane));
    return spawns;
}

Pose ferrisWheel() { return on(kFunfair, 0, -28); }

// The route is a square with rounded corners, run clockwise from the middle of the west side. Each
// bend has 7 points, 15 degrees apart, which makes 1 + 4 x 7 = 29. The last point is back on the
// west side, south of the first, and the first is not repeated, so the closing stretch is left to
// whoever follows the route.
std::vector<Vec3> trainRoute() {
    constexpr float kHalfSide = 3 * kPitch, kBendRadius = 20;
    constexpr int kStepsPerBend = 6;
    std::vector<Vec3> route{{-kHalfSide, kRailHeight, 0}};
    for (float side = 0; side < 4; ++side) {
        const Quat turn = aroundAxis(kUp, 90 * side);
        const Vec3 pivot{kBendRadius - kHalfSide, kRailHeight, kHalfSide - kBendRadius};
        for (float step = 0; step <= kStepsPerBend; ++step)
            route.push_back(turn * (pivot - aroundAxis(kUp, 90 * step / kStepsPerBend) * kRight * kBendRadius));
    }
    return route;
}

// Lies 11 m north of the wheel and straight ahead of the funfair's arrival point, which is 61 m
// further north and faces south.
Pose ferrisWheelGate() { return on(kFunfair, 0, -17, kSouth); }

Pose trainGate() { return on(kStation, 8, 0, kEast); }

} // namespace brontar::openworld::layout
