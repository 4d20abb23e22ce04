#include "platform/kit/TrafficCar.h"

#include "platform/audio/Audio.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Traffic.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

constexpr float kStep = Clock::kStepSeconds;
/// Metres a second squared.
constexpr float kAcceleration = 4, kPlannedBraking = 5, kHardBraking = 14;
/// Metres: where it steers for, how far it looks, the gap it leaves, and how early it asks for a junction.
constexpr float kSteerAhead = 3, kLookAhead = 20, kLookStride = 4, kGap = 2, kClaimAhead = 12;
constexpr int kStepsBetweenLooks = 5;
/// The sharpest turn, in radians for each metre driven.
constexpr float kTightestCurve = 0.5f;
/// A change of velocity (m/s) in one step, and a distance from the route, that end its journey.
constexpr float kKnockSpeed = 2.5f, kLostDistance = 4;
/// It floats this far above the road, which spares the physics a contact.
constexpr float kHover = 0.03f;
/// What is lower than this above the road is driven over.
constexpr float kLowestObstacle = 0.3f;
constexpr float kPatienceSeconds = 3;

/// The speed from which it can slow to `finalSpeed` within that distance.
float speedToSlowIn(float metres, float finalSpeed = 0) {
    return std::sqrt(finalSpeed * finalSpeed + 2 * kPlannedBraking * std::max(metres, 0.0f));
}

/// How far along a leg of the route a point is, in metres.
float progress(Vec3 from, Vec3 to, Vec3 point) { return dot(point - from, normalized(to - from)); }

} // namespace

void TrafficCar::setOff(Traffic& traffic, RoadNetwork::Lane lane) {
    traffic_ = traffic;
    body_ = object().get<Body>();
    body_->kinematic = body_->useGravity = false;
    body_->frozenRotation = {.x = true, .z = true};
    if (const auto collider = object().getInChildren<Collider>()) {
        // Bounds lie along the world's axes, so it is measured facing along one.
        const Quat heading = object().rotation();
        object().setRotation(kNoRotation);
        const Vec3 size = collider->bounds().size();
        object().setRotation(heading);
        nose_ = size.z / 2;
        halfWidth_ = size.x / 2;
    }
    lane_ = lane;
    route_ = {traffic.roads.pointOn(lane, 0)};
    planTurn();
    speed_ = turnSpeed;
    body_->setVelocity(intended_ = object().forward() * speed_);
    driving_ = true;
}

void TrafficCar::planTurn() {
    const RoadNetwork& roads = traffic_->roads;
    std::vector<int> exits = roads.junctions()[std::size_t(lane_.to)].neighbours;
    if (exits.size() > 1) std::erase(exits, lane_.from);
    next_ = {lane_.to, exits.empty() ? lane_.from : random().pick(exits)};
    route_.push_back(roads.pointOn(lane_, 1));
    for (const Vec3& point : roads.turn(lane_, next_)) route_.push_back(point);
}

void TrafficCar::advanceRoute() {
    const RoadNetwork& roads = traffic_->roads;
    const Vec3 position = object().position();
    while (progress(route_[0], route_[1], position) >= distance(route_[0], route_[1])) {
        route_.pop_front();
        if (route_[0] == roads.pointOn(lane_, 1)) {
            inJunction_ = true;
            lane_ = next_;
            planTurn();
        } else if (route_[1] == roads.pointOn(lane_, 1)) {
            inJunction_ = false;
            held_ = -1;
        }
    }
}

Vec3 TrafficCar::pointAhead(float metres) const {
    metres += progress(route_[0], route_[1], object().position());
    for (std::size_t i = 1; i < route_.size(); ++i) {
        const float leg = distance(route_[i - 1], route_[i]);
        if (metres <= leg) return blend(route_[i - 1], route_[i], metres / leg);
        metres -= leg;
    }
    return route_.back();
}

float TrafficCar::freeRoad() const {
    Physics& physics = use<Physics>();
    const QueryFilter filter{.layers = physics.layersMet(object().layer()), .triggers = true, .ignore = &object()};
    const Vec3 lift = kUp * (halfWidth_ + kLowestObstacle);
    Vec3 from = object().position() + lift;
    for (float looked = 0; looked < kLookAhead + nose_; looked += kLookStride) {
        const Vec3 to = pointAhead(looked + kLookStride) + lift;
        for (const RayHit& hit : physics.sweepSphereAll(from, halfWidth_, to - from, distance(from, to), filter))
            if (!hit.collider->isTrigger() || hit.object().get<DamageReceiver>())
                return looked + hit.distance + halfWidth_ - nose_;
        from = to;
    }
    return INFINITY;
}

float TrafficCar::allowedSpeed() {
    free_ = steps_++ % kStepsBetweenLooks == 0 ? freeRoad() : free_ - speed_ * kStep;
    const float allowed = std::min(cruiseSpeed, speedToSlowIn(free_ - kGap));
    if (inJunction_) return std::min(allowed, crossingSpeed_);

    const RoadNetwork& roads = traffic_->roads;
    const float toLine = distance(route_[0], route_[1]) - progress(route_[0], route_[1], object().position()) - nose_;
    // Only the first of a queue asks, or it would wait for a car behind it.
    if (toLine < kClaimAhead && free_ > toLine + kGap && traffic_->claim(lane_.to, *this)) held_ = lane_.to;
    if (held_ != lane_.to) return std::min(allowed, speedToSlowIn(toLine));
    const bool straightOn = dot(roads.direction(lane_), roads.direction(next_)) > 0.9f;
    crossingSpeed_ = straightOn ? cruiseSpeed : turnSpeed;
    return std::min(allowed, speedToSlowIn(toLine, crossingSpeed_));
}

void TrafficCar::onStep() {
    if (!driving_) return;
    const bool knocked = distance(body_->velocity(), intended_) > kKnockSpeed;
    if (!traffic_ || knocked || distance(pointAhead(0), object().position()) > kLostDistance) return abandon();
    advanceRoute();
    const float allowed = allowedSpeed();
    speed_ = moveTowards(speed_, allowed, (allowed > speed_ ? kAcceleration : kHardBraking) * kStep);
    move();

    blockedSeconds_ = free_ < 2 * kGap && speed_ == 0 ? blockedSeconds_ + kStep : 0;
    if (blockedSeconds_ < kPatienceSeconds) return;
    blockedSeconds_ = -2 * kPatienceSeconds;
    if (horn) use<Audio>().playAt(horn, object().position());
}

void TrafficCar::move() {
    const Vec3 position = object().position(), ahead = object().forward();
    const Vec3 toGoal = pointAhead(kSteerAhead) - position;
    // The arc that leaves along its heading and passes through the goal.
    const float curve = 2 * dot(toGoal, object().right()) / std::max(lengthSquared(flat(toGoal)), 1.0f);
    const float climb = (pointAhead(0).y + kHover - position.y) * 5;
    body_->setAngularVelocity(kUp * std::clamp(curve, -kTightestCurve, kTightestCurve) * speed_);
    body_->setVelocity(intended_ = ahead * speed_ + kUp * climb);
    for (const auto& wheel : wheelModels)
        if (wheel) wheel->turnBy({speed_ * kStep / wheelRadius * kRadToDeg, 0, 0});
}

void TrafficCar::abandon() {
    driving_ = false;
    speed_ = 0;
    body_->useGravity = true;
    body_->frozenRotation = {};
}

} // namespace brontar::kit
