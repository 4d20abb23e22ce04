// One car of the traffic. It keeps its lane, takes its turn at junctions and stops for what is in its way.
// A hard knock ends its journey and leaves it to the physics.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/kit/RoadNetwork.h"
#include "platform/scene/Component.h"

#include <deque>

namespace brontar {
class Body;
}

namespace brontar::kit {

class Traffic;

class TrafficCar : public Component {
public:
    /// Metres a second.
    float cruiseSpeed = 10, turnSpeed = 5;
    /// Turned about x as it drives.
    std::vector<Ref<Object>> wheelModels;
    float wheelRadius = 0.35f;
    /// Sounded when something has stood in its way for a while.
    SoundClip horn;

    /// Called by the traffic, with the car standing on the lane.
    void setOff(Traffic& traffic, RoadNetwork::Lane lane);
    bool driving() const { return driving_; }
    float speed() const { return speed_; }
    /// The junction it has the right to cross, or -1.
    int junctionHeld() const { return driving_ ? held_ : -1; }

    void onStep() override;

private:
    void planTurn();
    void advanceRoute();
    Vec3 pointAhead(float metres) const;
    float freeRoad() const;
    float allowedSpeed();
    void move();
    void abandon();

    Ref<Traffic> traffic_;
    Ref<Body> body_;
    /// The lane it is on or, in a junction, about to join; and the one after that.
    RoadNetwork::Lane lane_, next_;
    /// The point last passed, then those to come.
    std::deque<Vec3> route_;
    int held_ = -1, steps_ = 0;
    float speed_ = 0, crossingSpeed_ = 5, nose_ = 2, halfWidth_ = 1, free_ = 0, blockedSeconds_ = 0;
    Vec3 intended_ = kZero;
    bool driving_ = false, inJunction_ = false;
};

} // namespace brontar::kit
