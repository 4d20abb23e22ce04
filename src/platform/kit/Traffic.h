// Keeps a number of cars driving on the roads around a centre, adding them at a distance and removing the far ones.
#pragma once

#include "platform/kit/RoadNetwork.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar::kit {

class TrafficCar;

class Traffic : public Component {
public:
    RoadNetwork roads;
    /// Each root stands on the ground and has a solid collider. A `Body` and a `TrafficCar` are added if it has none.
    /// The copies are children of this object.
    std::vector<Template> vehicles;
    Ref<Object> centre;
    int maxVehicles = 10;
    /// Metres from the centre. Only the first cars are placed nearer than `addDistance`.
    float addDistance = 70, removeDistance = 110;

    /// Before the first car is placed: the moment to change the settings.
    Event<Traffic&> starting;

    const std::vector<Ref<TrafficCar>>& cars() const { return cars_; }
    /// One car at a time may cross a junction. True if that is now `car`.
    bool claim(int junction, TrafficCar& car);

    void onStart() override;
    void onStep() override;

private:
    void removeFar();
    void tryToAdd(float nearest);

    std::vector<Ref<TrafficCar>> cars_;
    std::map<int, Ref<TrafficCar>> crossing_;
    int steps_ = 0;
};

} // namespace brontar::kit
