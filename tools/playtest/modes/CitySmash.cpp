#include "playtest/modes/CitySmash.h"

#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/TimeHandler.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar::playtest {
namespace {

constexpr const char* kScene = "GamePlay2";
/// The stick is at its stop for a target this many degrees off.
constexpr float kFullLockDegrees = 30;
/// A target this near and this far round lies inside the turning circle, so the bot turns on the spot.
constexpr float kPivotWithin = 30, kPivotBeyondDegrees = 60;
constexpr int kFramesBetweenPowers = 15;

/// The nearest thing that the level still asks for, the rare kinds first.
class TargetFinder {
public:
    /// Empty when nothing is left to do.
    Ref<Object> next(World& world, const GamePlay_Handler& level) {
        if ((searchIn_ -= world.clock().delta()) <= 0) {
            searchIn_ = kSearchEverySeconds;
            search(world);
        }
        if ((chooseIn_ -= world.clock().delta()) <= 0) {
            chooseIn_ = kChooseEverySeconds;
            choose(level);
        }
        return target_;
    }

private:
    static constexpr float kChooseEverySeconds = 0.25f;
    /// Tanks arrive during the level.
    static constexpr float kSearchEverySeconds = 5;
    /// Another target takes over only when it is this much nearer, so that the bot does not dither.
    static constexpr float kLoyalty = 0.8f;
    static constexpr std::array kTags{tags::kBuilding, tags::kGasStation, tags::kVehicles, tags::kHeli, tags::kTank};

    void search(World& world) {
        // Only the components of objects with a wanted tag are looked through, as casting all of them is dear.
        smashables_.clear();
        world.forEachActive([&](Object& each) {
            if (std::ranges::find(kTags, each.tag) == kTags.end()) return;
            for (const auto& component : each.components())
                if (auto* collider = dynamic_cast<Collider*>(component.get())) smashables_.emplace_back(collider);
        });
    }

    void choose(const GamePlay_Handler& l) {
        const Vec3 from = l.PlayerBrontar->position();
        Ref<Object> nearest = nearestStanding(from, {{tags::kGasStation, l.currentGasStationCount < l.GasStationScore},
                                                     {tags::kHeli, l.currentHeliCount < l.HeliScore},
                                                     {tags::kTank, l.currentTankCount < l.TankScore}});
        if (!nearest)
            nearest = nearestStanding(from, {{tags::kVehicles, l.currentVehiclesCount < l.VehicleScore},
                                             {tags::kBuilding, l.currentBuildingCount < l.BuildingScore}});
        target_ = nearest;
    }

    Ref<Object> nearestStanding(Vec3 from, std::initializer_list<std::pair<const char*, bool>> wantedTags) const {
        Ref<Object> nearest;
        float least = INFINITY;
        for (const auto& [tag, wanted] : wantedTags) {
            if (!wanted) continue;
            for (const Ref<Collider>& each : smashables_) {
                if (!each || !each->live() || !each->object().hasTag(tag)) continue;
                const float way =
                    distance(from, each->object().position()) * (target_ == &each->object() ? kLoyalty : 1);
                if (way >= least) continue;
                least = way;
                nearest = each->object();
            }
        }
        return nearest;
    }

    std::vector<Ref<Collider>> smashables_;
    Ref<Object> target_;
    float chooseIn_ = 0, searchIn_ = 0;
};

/// Heads for the nearest target that is still wanted, rages whenever it can, and burns the sturdy buildings.
class CityBot final : public Bot {
public:
    Outcome think(World& world, Fingers& fingers) override {
        const GamePlay_Handler& level = *GamePlay_Handler::instance;
        if (level.CompletePanel->active()) return Outcome::Won;
        if (level.object().get<TimeHandler>()->levelFailedPanel->active()) return Outcome::Lost;
        if (!level.Controls->active() || level.PausePanel->active()) {
            fingers.releaseAll();
            if (!fingers.tryTap("Levels_Statement.LevelPlay")) fingers.tryTap("GamePlay_Handler.Resume_btn");
            return Outcome::Playing;
        }
        if (const Ref<Object> target = targets_.next(world, level))
            steerMonster(*level.PlayerBrontar, target->position(), fingers);
        if (world.clock().frame() % kFramesBetweenPowers == 0) usePowers(*Player_Controller::instance, fingers);
        return Outcome::Playing;
    }

private:
    static void usePowers(const Player_Controller& monster, Fingers& fingers) {
        if (monster.raging() || monster.m_Speed == 0 || fingers.tryTap("Rage")) return;
        const auto sturdy = [](const Ref<Building>& building) { return building && !building->IsLowBuilding(); };
        if (monster.firebreathCount > 0 && std::ranges::any_of(monster.m_collidedWith, sturdy))
            fingers.tryTap("fireBreathButton");
    }

    TargetFinder targets_;
};

std::string chooseLevel(Session& session, Words& words) {
    Globalscript::currentlevel = words.whole("level", 1, kCityLevelCount);
    session.world().use<Preferences>().setInt(keys::kScaleMode, kCitySmashMode);
    return kScene;
}

std::unique_ptr<Bot> makeBot(World& world) {
    return world.scenes().current().name() == kScene ? std::make_unique<CityBot>() : nullptr;
}

} // namespace

void steerMonster(const Object& monster, Vec3 goal, Fingers& fingers) {
    const Vec3 way = flat(monster.directionToLocal(goal - monster.position()));
    const float bearing = angleDelta(0, yawOf(way));
    const bool pivot = length(way) < kPivotWithin && std::abs(bearing) > kPivotBeyondDegrees;
    fingers.hold("TurnLeft", pivot && bearing < 0);
    fingers.hold("TurnRight", pivot && bearing > 0);
    fingers.tryDrag("Stick", {std::clamp(bearing / kFullLockDegrees, -1.0f, 1.0f), 0});
}

Mode citySmashMode() { return {"city", chooseLevel, makeBot}; }

} // namespace brontar::playtest
