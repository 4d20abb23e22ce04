// Where everything is in the open world. Lengths are in metres, with north along z and the middle of town on the
// origin. Every pose given here is on the ground, and the city keeps it clear of buildings, trees and props.
#pragma once

#include "content/art/Streets.h"

namespace brontar::openworld::layout {

/// The town is a square of so many blocks a side, with a road between each two and one round them all.
inline constexpr int kBlocks = 14;
inline constexpr float kRoadWidth = 12, kPavementWidth = 3.5f;
/// From one junction to the next.
inline constexpr float kPitch = 2 * (art::kLotSize + kPavementWidth) + kRoadWidth;
/// From the origin to the boundary, on each side.
inline constexpr float kHalfSize = kBlocks * kPitch / 2 + kRoadWidth / 2 + kPavementWidth;
/// Above every roof and crane, and the height of the lid on the world.
inline constexpr float kRoofline = 70, kCeiling = 600;

/// Whole numbers, from 0 to `kBlocks`, are the middles of junctions.
constexpr Vec3 gridPoint(float column, float row) {
    return {(column - kBlocks / 2.0f) * kPitch, 0, (row - kBlocks / 2.0f) * kPitch};
}

// The blocks that hold something special. No road runs through one.
inline constexpr art::Site kAirport{0, 11, 6, 3, art::Ground::Airfield};
inline constexpr art::Site kArmyBase{11, 11, 3, 3, art::Ground::Field};
inline constexpr art::Site kDockyard{9, 0, 5, 2, art::Ground::Tarmac};
inline constexpr art::Site kFunfair{2, 0, 2, 2, art::Ground::Field};
inline constexpr art::Site kStation{3, 6, 1, 2, art::Ground::Tarmac};
inline constexpr art::Site kMarket{6, 3, 1, 1, art::Ground::Plaza};
inline constexpr art::Site kHome{1, 5, 1, 1, art::Ground::Field};
inline constexpr art::Site kPoliceStation{8, 4, 1, 1, art::Ground::Tarmac};
inline constexpr art::Site kPetrolPump{9, 2, 1, 1, art::Ground::Tarmac};
inline constexpr art::Site kCentralPark{6, 5, 2, 2, art::Ground::Park};
inline constexpr art::Site kPortalSquare{6, 7, 1, 1, art::Ground::Plaza};
/// Bare, level tarmac for the courses, 217 m along x and 158 m along z: one for the ramp courses and, across the road
/// south of it, one for the parking courses, so that a course of the one kind never lies on one of the other.
inline constexpr art::Site kRampGround{10, 5, 4, 3, art::Ground::Tarmac};
inline constexpr art::Site kParkingGround{10, 2, 4, 3, art::Ground::Tarmac};
inline constexpr std::array kCarParks{art::Site{4, 3, 1, 1, art::Ground::CarPark},
                                      art::Site{8, 1, 1, 1, art::Ground::CarPark},
                                      art::Site{10, 9, 1, 1, art::Ground::CarPark}};
inline constexpr std::array kSites{
    kAirport,    kArmyBase,    kDockyard,     kFunfair,    kStation,       kMarket,      kHome,        kPoliceStation,
    kPetrolPump, kCentralPark, kPortalSquare, kRampGround, kParkingGround, kCarParks[0], kCarParks[1], kCarParks[2]};

/// The ground of a `MissionMode`'s courses.
const art::Site& courseGround(int mode);
/// The middle of a site, on its surface.
Vec3 centreOf(const art::Site& site);
/// In x and z, inside its pavement.
Vec2 sizeOf(const art::Site& site);
/// So many metres east and north of a site's middle, turned `yaw` degrees clockwise from north.
Pose on(const art::Site& site, float east, float north, float yaw = 0);

enum class Place { FerrisWheel, Train, Home, PoliceStation, Airport, Market, ArmyBase, Dockyard, PetrolPump };
inline constexpr int kPlaceCount = int(Place::PetrolPump) + 1;
/// Where a visitor is put down, facing the sight, with room for a car beside him.
Pose arrival(Place place);

/// The lawn in the central park that the sky-dive aims for, and how far round it nothing stands.
Vec3 dropZone();
inline constexpr float kDropZoneRadius = 26;
/// In the square north of the park.
Pose portal();

/// The first few of each are the nearest to the drop zone.
std::vector<Pose> carSpots();
std::vector<Pose> weaponSpots();
/// Two by the park, then one at the gate of each course ground.
std::vector<Pose> missionZones();
/// Each has a helipad painted under it.
std::vector<Pose> helicopterSpots();
std::vector<Pose> tankSpots();
/// In a lane and facing along it, all over town.
std::vector<Pose> policeSpawns();

/// The city leaves room here for `art::placeFerrisWheel`, at a scale of 1.
Pose ferrisWheel();
/// The top of the rails on the viaduct that the city builds round the downtown: a closed, clockwise loop whose first
/// point is at the station. Its bends have a point every few metres.
std::vector<Vec3> trainRoute();
inline constexpr float kRailHeight = 8;
/// Where each ride is boarded, and left again.
Pose ferrisWheelGate();
Pose trainGate();

} // namespace brontar::openworld::layout
