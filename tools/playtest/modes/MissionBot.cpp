/*
 * Drives the mission car along its planned course. Each frame first settles whether the mission is
 * over or still loading, then finds the station nearest to the car, and from that station works
 * out both halves of the stick. Steering aims some way ahead and off the middle near a roadblock,
 * while the throttle follows the speed from which the car can still brake in time. The last step
 * swaps the stick for a short reverse when the car has stood still too long. The helpers read
 * plan_, so it is set before any of them is called.
 */
#include "playtest/modes/MissionBot.h"

#include "content/scenes/openworld/missions/CoursePlan.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/missions/LevelManager.h"
#include "platform/kit/Car.h"

namespace brontar::playtest {
namespace {

using Hub = MainControllerOpenWorld;
using openworld::CoursePlan, openworld::Fixture;

/// Metres a second.
constexpr float kRampSpeed = 17, kParkingSpeed = 11, kSlalomSpeed = 8;
/// Metres a second squared that it allows itself, sideways and on the brakes.
constexpr float kCornering = 6, kBraking = 7;
/// How many stations to either side of a roadblock it keeps to the open half.
constexpr float kSwerveStations = 2;

class MissionBot : public Bot {
public:
    Outcome think(World&, Fingers& fingers) override {
        const Hub& hub = *Hub::instance;
        if (hub.CompletePanel->active()) return Outcome::Won;
        if (!Hub::inMission) return Outcome::Lost;
        fingers.tryTap("MainControllerOpenWorld.Resume_btn");
        const LevelManager& manager = *hub.levelManager;
        if (!hub.MissionAbort->active() || hub.LoadingAssets2->active()) return Outcome::Playing;

        plan_ = &openworld::coursePlans(Hub::mode_num).at(std::size_t(manager.levelindex));
        const kit::Car& car = *hub.carControl;
        // The plan's stations lie in the level's own space, so the car's position is brought there
        // before distances are taken.
        const Vec3 position = manager.standingLevel()->Level->pointToLocal(car.object().position());
        const std::size_t here = nearestStation(position);
        fingers.tryDrag("Stick", backOutIfStuck(car, {steering(car, position, here), throttle(car, here)}));
        return Outcome::Playing;
    }

private:
    std::size_t nearestStation(Vec3 position) const {
        const auto away = [&](const auto& station) { return distance(station.position, position); };
        return std::size_t(std::ranges::min_element(plan_->stations, {}, away) - plan_->stations.begin());
    }

    /// Metres right of the middle that it wants to be at a station.
    float swerve(std::size_t index) const {
        // The shift is a quarter of the width, whole up to 2 stations from the roadblock, half at
        // 3 and gone at 4. With a width of 12 and side 1 that is -3, then -1.5, then 0.
        float across = 0;
        for (const Fixture& fixture : plan_->fixtures) {
            const float apart = std::abs(float(index) - float(fixture.station));
            if (fixture.kind == Fixture::Roadblock)
                across -= fixture.side * plan_->stations[index].width / 4 *
                          clamp01((2 * kSwerveStations - apart) / kSwerveStations);
        }
        return across;
    }

    float steering(const kit::Car& car, Vec3 position, std::size_t here) const {
        // The faster the car, the farther off it aims: 7 metres at a speed of 10. A nearer aim
        // would make it weave. At the end of the course the goal stays on the last station.
        const float lookAhead = 4 + 0.3f * std::abs(car.forwardSpeed());
        std::size_t goal = here;
        while (goal + 1 < plan_->stations.size() && distance(plan_->stations[goal].position, position) < lookAhead)
            ++goal;
        const Vec3 way = plan_->stations[goal].across(swerve(goal)) - position;
        return std::clamp(angleDelta(yawOf(car.object().forward()), yawOf(way)) / 22, -1.0f, 1.0f);
    }

    /// The most from which it can still slow down for all that lies ahead.
    float safeSpeed(std::size_t here) const {
        // Each limit ahead is turned into a speed for here by v² = limit² + 2 · braking · metres.
        // A slalom limit of 8 that lies 10 metres off allows about 14.3 now; at 20 metres it
        // allows 18.5, which no longer holds the car back. A straight piece takes the present
        // speed as its limit and so changes nothing.
        const auto& stations = plan_->stations;
        float speed = Hub::mode_num == kRampMission ? kRampSpeed : kParkingSpeed, metres = 0;
        for (std::size_t index = here; index + 1 < stations.size() && metres < 40; ++index) {
            const float step = distance(stations[index].position, stations[index + 1].position);
            const float bend = std::abs(stations[index + 1].heading - stations[index].heading) * kDegToRad / step;
            const float limit = swerve(index) != 0 ? kSlalomSpeed : bend > 0 ? std::sqrt(kCornering / bend) : speed;
            speed = std::min(speed, std::sqrt(limit * limit + 2 * kBraking * metres));
            metres += step;
        }
        return speed;
    }

    float throttle(const kit::Car& car, std::size_t here) const {
        const float wanted = safeSpeed(here);
        // Between the two thresholds it holds its pace with a partial throttle, so that it does
        // not swing between full power and brakes.
        if (car.forwardSpeed() > wanted + 1.5f) return -1;
        return car.forwardSpeed() < wanted - 1 ? 1 : std::min(wanted / car.topSpeed + 0.1f, 1.0f);
    }

    Vec2 backOutIfStuck(const kit::Car& car, Vec2 stick) {
        constexpr float kPatienceSeconds = 1.5f, kReverseSeconds = 1.2f;
        const float now = car.clock().time();
        // The steering is mirrored in reverse, so that the nose keeps swinging towards the course.
        if (now < reverseUntil_) return {-stick.x, -1};
        // This count rests during the reverse. If the car still stands afterwards, the next
        // reverse follows at once; any real movement sets it back to 0.
        stuckSeconds_ = std::abs(car.forwardSpeed()) < 0.5f ? stuckSeconds_ + car.clock().delta() : 0;
        if (stuckSeconds_ > kPatienceSeconds) reverseUntil_ = now + kReverseSeconds;
        return stick;
    }

    const CoursePlan* plan_ = nullptr;
    float stuckSeconds_ = 0, reverseUntil_ = 0;
};

} // namespace

std::unique_ptr<Bot> makeMissionBot() { return std::make_unique<MissionBot>(); }

} // namespace brontar::playtest
