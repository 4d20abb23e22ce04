/*
 * Builds the object that runs the city's traffic and gives it roads, car templates and a density.
 * One pass over the streets feeds both the traffic's own roads and the road areas handed to
 * Navigation, so the two agree. A template is only a recipe here: the car's body, rig and driver
 * are put together when its function runs on a root object.
 */
#include "platform/kit/Traffic.h"

#include "ADstuff/MobileQualityManager.h"
#include "content/art/Vehicles.h"
#include "content/scenes/openworld/VehicleTemplates.h"
#include "content/scenes/openworld/city/Parts.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "platform/kit/TrafficCar.h"
#include "platform/navigation/Navigation.h"

namespace brontar::openworld::city {
namespace {

constexpr int kPaintsOfEachCar = 3;

// In both settings removeDistance is the larger, which leaves a band of 50 or 20 metres between
// adding and removing.
struct Density {
    int cars;
    /// Metres from the player.
    float addDistance, removeDistance;
};
constexpr Density kUsual{14, 85, 135}, kOnSmallDevices{3, 50, 70};
// Inclusive: 3999 gets the small setting, 4000 keeps the usual one.
constexpr int kSmallDeviceUpToMb = 3999;

void setDensity(kit::Traffic& traffic, Density density) {
    traffic.maxVehicles = density.cars;
    traffic.addDistance = density.addDistance;
    traffic.removeDistance = density.removeDistance;
}

Template trafficCar(art::Car kind, int paint) {
    // Captured by value, because the function runs after the loop that supplied kind and paint has
    // ended.
    return {"TrafficCar", [=](Object& root) {
                const art::CarArt& art = art::carArt(kind, paint);
                makeWreckable(root, art, tags::kDummyObject);
                const art::CarRig rig = art::placeCar(root, art);
                auto& driver = root.add<kit::TrafficCar>();
                driver.wheelModels = {rig.wheels.begin(), rig.wheels.end()};
                driver.wheelRadius = art.wheelRadius;
                driver.horn = sounds::kHorn;
            }};
}

} // namespace

kit::Traffic& addTraffic(Object& city, const art::Streets& streets, Object& centre) {
    auto& traffic = city.create("Traffic").add<kit::Traffic>();
    traffic.centre = centre;
    traffic.roads.laneOffset = streets.laneOffset;
    NavSettings navigation{.layers = layerMask(layers::kGround, layers::kBuildings, layers::kProps, layers::kVehicles,
                                               layers::kTrees, layers::kScenery, layers::kBoundary)};
    const Vec3 verge = Vec3(layout::kRoadWidth / 2);
    for (const art::Streets::Road& road : streets.roads) {
        const Vec3 from = streets.junctions.at(std::size_t(road.from)), to = streets.junctions.at(std::size_t(road.to));
        traffic.roads.addRoad(from, to);
        // The min and max put the corners in order whichever way the road runs: from x = 40 to x =
        // -40, the box still starts at -40 less the verge.
        navigation.roads.push_back({glm::min(from, to) - verge, glm::max(from, to) + verge});
    }
    city.world().use<Navigation>().configure(std::move(navigation));

    for (int paint = 0; paint < kPaintsOfEachCar; ++paint) {
        for (int kind = 0; kind < art::kPrivateCarCount; ++kind)
            traffic.vehicles.push_back(trafficCar(art::Car(kind), paint));
        // Once in each round, so the taxi has three entries, all in paint 0.
        traffic.vehicles.push_back(trafficCar(art::Car::Taxi, 0));
    }
    for (const art::Car kind : {art::Car::Bus, art::Car::Truck}) traffic.vehicles.push_back(trafficCar(kind, 0));

    setDensity(traffic, kUsual);
    // The memory is looked at when the traffic starts, not while the city is built. With no
    // manager the usual density stands.
    traffic.starting.subscribe(traffic, [](kit::Traffic& starting) {
        if (MobileQualityManager::Instance && MobileQualityManager::ram <= kSmallDeviceUpToMb)
            setDensity(starting, kOnSmallDevices);
    });
    return traffic;
}

} // namespace brontar::openworld::city
