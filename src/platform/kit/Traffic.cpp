/*
 * Fills the lanes round a centre with cars and replaces those that leave. Every tenth step the far
 * cars are removed first, which makes room under `maxVehicles` for the new ones. It also settles
 * who may cross a junction, which the cars ask through `claim`.
 */
#include "platform/kit/Traffic.h"

#include "platform/kit/TrafficCar.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

constexpr int kStepsBetweenRounds = 10;
constexpr int kTriesForEachFirstCar = 8, kTriesInARound = 3;
constexpr float kNearestFirstCar = 15;
/// The stretch of lane that must be empty for a new car, and how high above the road its middle is.
constexpr Vec3 kRoomNeeded{1.8f, 1, 20};
constexpr float kRoomHeight = 1;
constexpr float kVehicleMass = 1000;

} // namespace

// The holder keeps its right until it is gone or its `junctionHeld` names another junction. A car
// that gets true must therefore report this junction from then on, or the next to ask takes it
// over. The present holder may ask again and still gets true.
bool Traffic::claim(int junction, TrafficCar& car) {
    Ref<TrafficCar>& holder = crossing_[junction];
    if (!holder || !holder->live() || holder->junctionHeld() != junction) holder = car;
    return holder == &car;
}

void Traffic::onStart() {
    starting.raise(*this);
    // A try fails when its spot is taken, hence several for each car: 80 for 10 cars.
    for (int i = 0; i < maxVehicles * kTriesForEachFirstCar; ++i) tryToAdd(kNearestFirstCar);
}

void Traffic::onStep() {
    if (++steps_ % kStepsBetweenRounds != 0 || !centre) return;
    removeFar();
    for (int i = 0; i < kTriesInARound; ++i) tryToAdd(addDistance);
}

void Traffic::removeFar() {
    // Cars that were knocked off their route stay in the list, and count towards the maximum,
    // until they are far away or inactive.
    std::erase_if(cars_, [&](const Ref<TrafficCar>& car) {
        if (!car) return true;
        Object& vehicle = car->object();
        if (vehicle.active() && length(flat(vehicle.position() - centre->position())) <= removeDistance) return false;
        vehicle.destroy();
        return true;
    });
}

void Traffic::tryToAdd(float nearest) {
    if (std::ssize(cars_) >= maxVehicles || vehicles.empty() || !centre) return;
    // Short of the removal distance, so that a new car does not vanish at once.
    const float farthest = blend(addDistance, removeDistance, 0.6f);
    std::vector<std::pair<RoadNetwork::Lane, Vec3>> places;
    // One share serves all lanes in this try, and keeps newcomers off both ends of a lane.
    const float share = random().range(0.1f, 0.7f);
    for (const RoadNetwork::Lane lane : roads.lanes()) {
        const Vec3 point = roads.pointOn(lane, share);
        const float away = length(flat(point - centre->position()));
        // With the default distances this is 70 to 94 m, or 15 to 94 m for the first cars.
        if (away >= nearest && away <= farthest) places.emplace_back(lane, point);
    }
    if (places.empty()) return;
    const auto [lane, point] = random().pick(places);
    const Quat heading = facing(flat(roads.direction(lane)));
    if (!use<Physics>().overlapBox(point + kUp * kRoomHeight, kRoomNeeded, heading).empty()) return;

    Object& vehicle = world().spawn(random().pick(vehicles), point, heading, &object());
    // The body must exist before `setOff`, which uses it unchecked.
    if (!vehicle.get<Body>()) vehicle.add<Body>(kVehicleMass);
    Ref<TrafficCar> car = vehicle.get<TrafficCar>();
    if (!car) car = vehicle.add<TrafficCar>();
    car->setOff(*this, lane);
    cars_.push_back(car);
}

} // namespace brontar::kit
