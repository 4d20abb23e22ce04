#include "playtest/modes/Runner.h"

#include "content/scenes/runner/RunnerScene.h"
#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/animation/SplinePath.h"
#include "platform/kit/SplineFollower.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Preferences.h"
#include "smash/citysmash/Building.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/PlayerScale.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar::playtest {
namespace {

/// How far ahead it looks, about as far as a player sees what is coming.
constexpr float kNoticeDistance = 90;
/// It grows this far before a row that it means to smash, and so is big when it gets there.
constexpr float kGrowDistance = 45;
/// The seconds that it wants to keep in hand over the rival, beyond the cost of the row it smashes.
constexpr float kSafeLead = 5;
/// What it reckons a row costs: the stop and the start again, and each blow that its sturdiest building takes.
constexpr float kSecondsPerRow = 1, kSecondsPerBlow = 1.4f;
/// What it reckons its pace along the path before it has seen its own: somewhat below its speed, for the bends. It
/// counts for as much as this many seconds of walking.
constexpr float kFirstPace = 36, kFirstPaceSeconds = 5;
constexpr float kSteeringGain = 1.0f / 7;
constexpr float kClearOfGasStation = 8.5f;

/// One thing on the road, as the player sees it coming: how far along, and how far to the right.
struct Sighting {
    Ref<Building> building;
    float distance, offset, halfWidth;
    bool gasStation;
};

class RunnerBot : public Bot {
public:
    Outcome think(World& world, Fingers& fingers) override {
        const PlayerScale& level = *PlayerScale::instance;
        if (level.TryAgain->active()) return Outcome::Lost;
        if (level.finished) {
            fingers.releaseAll();
            return fingers.onScreen("CompleteLevel.onclickclaim") ? Outcome::Won : Outcome::Playing;
        }
        if (world.clock().timeScale() == 0) {
            fingers.tryDrag("ScaleSlider", {0, 0});
            fingers.tryTap("PlayerScale.ResetTime");
            return Outcome::Playing;
        }
        if (!follower_) lookAlongTheRoad(world);
        watchPace(world, level);
        fingers.tryDrag("ScaleSlider", {chooseSize(), 0});
        fingers.tryDrag("Stick", {std::clamp((chooseLane() - follower_->offset()) * kSteeringGain, -1.0f, 1.0f), 0});
        return Outcome::Playing;
    }

private:
    void lookAlongTheRoad(World& world) {
        follower_ = PlayerScale::instance->object().get<kit::SplineFollower>();
        const SplinePath& path = *follower_->path;
        for (const Ref<Building>& building : world.all<Building>()) {
            const Vec3 place = building->object().position();
            const float along = path.distanceOf(place, 0);
            const Pose onPath = path.poseAt(along);
            const Extent bounds = building->object().get<Collider>()->bounds();
            sightings_.push_back({building, along, (glm::conjugate(onPath.rotation) * (place - onPath.position)).x,
                                  std::max(bounds.size().x, bounds.size().z) / 2,
                                  building->object().hasTag(tags::kGasStation)});
        }
        std::ranges::sort(sightings_, {}, &Sighting::distance);
        const Ref<Object> finish = world.findByTag(kFinishTag);
        finishAt_ = path.distanceOf(finish->position(), path.length() / 2);
        rival_ = world.first<AI_Enemy>();
    }

    /// How fast it gets along the path while nothing holds it up.
    void watchPace(World& world, const PlayerScale& level) {
        const float at = follower_->distance(), seconds = world.clock().delta();
        const bool walking = !level.Player->get<Player_Controller>()->AttackingHit && seconds > 0;
        if (walking && lastAt_ > 0) {
            walked_ += at - lastAt_;
            walkingSeconds_ += seconds;
        }
        lastAt_ = walking ? at : 0;
    }

    float pace() const { return (walked_ + kFirstPace * kFirstPaceSeconds) / (walkingSeconds_ + kFirstPaceSeconds); }

    /// Seconds in hand: how long the rival still needs, less how long it needs itself at a walk.
    float lead() const {
        const float rivalLeft =
            distance(rival_->object().position(), rival_->endPosition->position()) / AI_Enemy::kSpeed;
        return rivalLeft - (finishAt_ - follower_->distance()) / pace();
    }

    /// Small, unless it is well enough ahead to afford smashing the next row.
    float chooseSize() {
        const float at = follower_->distance();
        if (smashing_ >= 0 && rowStanding(smashing_)) return 1;
        smashing_ = -1;
        for (int i = 0; i < int(sightings_.size()); ++i) {
            const Sighting& seen = sightings_[std::size_t(i)];
            if (seen.gasStation || !seen.building->IsAlive() || seen.distance < at) continue;
            if (seen.distance - at > kGrowDistance) break;
            if (lead() > kSafeLead + rowCost(seen.distance)) smashing_ = i;
            break;
        }
        return smashing_ >= 0 ? 1 : 0;
    }

    bool rowStanding(int first) const {
        const float row = sightings_[std::size_t(first)].distance;
        return std::ranges::any_of(sightings_, [&](const Sighting& seen) {
            return !seen.gasStation && std::abs(seen.distance - row) < 20 && seen.building->IsAlive();
        });
    }

    float rowCost(float row) const {
        float hitPoints = 0;
        for (const Sighting& seen : sightings_)
            if (!seen.gasStation && std::abs(seen.distance - row) < 20)
                hitPoints = std::max(hitPoints, seen.building->hitPoints);
        return kSecondsPerRow + kSecondsPerBlow * std::ceil(hitPoints / 10);
    }

    /// The middle of the road, or the side away from a gas station that is coming.
    float chooseLane() const {
        const float at = follower_->distance();
        for (const Sighting& seen : sightings_) {
            if (!seen.gasStation || !seen.building->IsAlive() || seen.distance + seen.halfWidth < at) continue;
            if (seen.distance - at > kNoticeDistance) break;
            const float clear = seen.halfWidth + kClearOfGasStation;
            if (seen.offset > 0.5f) return seen.offset - clear;
            if (seen.offset < -0.5f) return seen.offset + clear;
            return follower_->offset() >= 0 ? clear : -clear;
        }
        return 0;
    }

    Ref<kit::SplineFollower> follower_;
    Ref<AI_Enemy> rival_;
    std::vector<Sighting> sightings_;
    float finishAt_ = 0;
    float walked_ = 0, walkingSeconds_ = 0, lastAt_ = 0;
    int smashing_ = -1;
};

} // namespace

Mode runnerMode() {
    const auto choose = [](Session& session, Words& words) {
        Globalscript::currentlevelScale = words.whole("the level", 1, kRunnerLevelCount);
        session.world().use<Preferences>().setInt(keys::kScaleMode, kRunnerMode);
        return runner::kSceneName;
    };
    const auto makeBot = [](World&) { return PlayerScale::instance ? std::make_unique<RunnerBot>() : nullptr; };
    return {"runner", choose, makeBot};
}

} // namespace brontar::playtest
