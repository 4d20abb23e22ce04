#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"

namespace brontar {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr int kStepsBetweenPlans = 15;
/// Metres: near enough to the end; a move that can only have been a teleport; how far up and down it feels for ground.
constexpr float kArrivalGap = 0.05f, kTeleport = 3, kStepUp = 1, kStepDown = 4;
/// It plans to brake at this share of what it can.
constexpr float kBrakingShare = 0.7f;
/// The share of its speed that it keeps round a right angle.
constexpr float kCornerSpeedShare = 0.4f;

float groundDistance(Vec3 a, Vec3 b) { return length(flat(a - b)); }

} // namespace

void NavAgent::onEnable() {
    use<Navigation>().agents_.push_back(this);
    stepsToPlan_ = 0;
}

void NavAgent::onDisable() {
    std::erase(use<Navigation>().agents_, this);
    velocity_ = desired_ = kZero;
    corners_.clear();
}

float NavAgent::remainingDistance() const {
    float total = 0;
    Vec3 from = object().position();
    for (const Vec3& corner : corners_) total += groundDistance(std::exchange(from, corner), corner);
    return total;
}

void NavAgent::onStep() {
    plan();
    desired_ = steer();
    velocity_ = moveTowards(velocity_, desired_, acceleration * kStep);
    if (movesObject && velocity_ != kZero) move();
    lastPosition_ = object().position();
}

void NavAgent::plan() {
    if (!destination_) {
        corners_.clear();
        stepsToPlan_ = 0;
        return;
    }
    Navigation& navigation = use<Navigation>();
    NavMesh& mesh = navigation.meshFor(radius);
    const Vec3 position = object().position();
    // Without a way it looks again at every step, since the ground it stands on may have just been built.
    const bool due = --stepsToPlan_ <= 0 || corners_.empty() || distance(position, lastPosition_) > kTeleport;
    if (due || preparing_) {
        mesh.prepareWay(position, *destination_, navigation.tileBudget_, NavMesh::When::ByNextFrame);
        preparing_ = navigation.tileBudget_ == 0;
    }
    if (!due) return;
    stepsToPlan_ = kStepsBetweenPlans;
    corners_ = mesh.findPath(position, *destination_, offRoadCost).corners;
}

Vec3 NavAgent::steer() {
    const Vec3 position = object().position();
    const float cutCorner = std::max(radius / 2, 2 * length(velocity_) * kStep);
    while (corners_.size() > 1 && groundDistance(position, corners_[0]) < cutCorner) corners_.erase(corners_.begin());
    if (corners_.empty()) return kZero;

    // The way may end short of the destination, and then that much of the stopping distance is used up.
    const float shortfall = groundDistance(corners_.back(), *destination_);
    const float toGo = remainingDistance() - std::max(stoppingDistance - shortfall, 0.0f);
    if (toGo <= kArrivalGap) return kZero;
    const float braking = 2 * acceleration * kBrakingShare;
    float pace = std::min(speed, std::sqrt(braking * toGo));
    const Vec3 heading = normalized(flat(corners_[0] - position));
    if (corners_.size() > 1) {
        const float bend = angleBetween(heading, flat(corners_[1] - corners_[0])) / 90;
        const float cornerSpeed = speed * blend(1, kCornerSpeedShare, bend);
        pace = std::min(pace, std::sqrt(cornerSpeed * cornerSpeed + braking * groundDistance(position, corners_[0])));
    }
    return limitLength(heading + separation(heading), 1) * pace;
}

Vec3 NavAgent::separation(Vec3 heading) const {
    Vec3 push = kZero;
    for (const NavAgent* other : use<Navigation>().agents_) {
        const Vec3 away = flat(object().position() - other->object().position());
        const float touching = radius + other->radius, gap = length(away);
        if (other == this || gap > 2 * touching) continue;
        const float crowding = 2 - gap / touching;
        push += normalized(away) * crowding;
        // Straight pushes would cancel out head on, so it also steps to the freer side.
        const Vec3 right = cross(kUp, heading);
        if (dot(away, heading) < 0) push += right * (dot(away, right) < 0 ? -crowding : crowding);
    }
    return push;
}

void NavAgent::move() {
    Navigation& navigation = use<Navigation>();
    const Vec3 from = object().position();
    Vec3 to = navigation.meshFor(radius).slide(from, from + velocity_ * kStep);
    const QueryFilter filter{.layers = navigation.settings_.layers, .ignore = &object()};
    for (const RayHit& ground : use<Physics>().rayAll(to + kUp * kStepUp, -kUp, kStepUp + kStepDown, filter)) {
        if (ground.collider->body()) continue;
        to.y = moveTowards(from.y, ground.point.y, speed * kStep);
        break;
    }
    object().setPosition(to);
    if (turnRate > 0 && length(velocity_) > speed * 0.05f)
        object().setRotation(turnTowards(object().rotation(), facing(velocity_), turnRate * kStep));
}

} // namespace brontar
