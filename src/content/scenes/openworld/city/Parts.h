// The steps in which the city is built.
#pragma once

#include "content/art/FerrisWheel.h"
#include "content/scenes/openworld/city/Plot.h"

namespace brontar::kit {
class Traffic;
}

namespace brontar::openworld::city {

art::Streets addStreets(Object& city);
/// The solid roads, and the blocks behind their kerbs.
void addGround(Object& city, const art::Streets& streets);
/// Walls and a lid. Should the body that carries `follower` get past them or under the ground, it is brought back.
void addBoundary(Object& city, Object& follower);
/// Lets the main camera see the farther, the higher it is.
void addHaze(Object& city);

/// The nine places of the phone, the stunt park and the helipads.
art::FerrisWheelRig addSights(Plot& plot);
void addRailway(Plot& plot);
/// The ordinary buildings, trees and street furniture. It comes last, since it builds round all else.
void addDistricts(Plot& plot, const art::Streets& streets);

/// Also tells the navigation where the roads are.
kit::Traffic& addTraffic(Object& city, const art::Streets& streets, Object& centre);
TexturePtr paintMap(const art::Streets& streets, const Plot& plot);

} // namespace brontar::openworld::city
