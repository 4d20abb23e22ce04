/*
 * Builds the city from the streets outwards, since the ground, surround, districts, traffic and
 * map are laid out from them. The hub's City and TrafficMid must be set first.
 */
#include "content/scenes/openworld/City.h"

#include "content/art/Surround.h"
#include "content/scenes/openworld/Handles.h"
#include "content/scenes/openworld/city/Parts.h"

namespace brontar::openworld {

City addCity(Handles& handles) {
    using namespace city;
    Object& root = *handles.hub.City;
    art::Streets streets = addStreets(root);
    addGround(root, streets);
    addBoundary(root, *handles.hub.TrafficMid);
    art::addSurround(root, {.size = streets.size, .north = art::Beyond::Hills, .south = art::Beyond::Sea});
    addHaze(root);

    Plot plot(root);
    const art::FerrisWheelRig wheel = addSights(plot);
    addRailway(plot);
    addDistricts(plot, streets);

    kit::Traffic& traffic = addTraffic(root, streets, *handles.hub.TrafficMid);
    // The town is the same in every visit.
    static const TexturePtr map = paintMap(streets, plot);
    return {std::move(streets), wheel, traffic, map};
}

} // namespace brontar::openworld
