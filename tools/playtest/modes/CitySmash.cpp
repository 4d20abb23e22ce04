#include "playtest/modes/CitySmash.h"

#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/TargetCompass.h"
#include "smash/citysmash/TimeHandler.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::playtest {
namespace {

constexpr const char* kScene = "GamePlay2";
/// The stick is at its stop for a target this many degrees off.
constexpr float kFullLockDegrees = 30;
/// A target this near and this far round lies inside the turning circle, so the bot turns on the spot.
constexpr float kPivotWithin = 30, kPivotBeyondDegrees = 60;
constexpr int kFramesBetweenPowers = 15;

/// Plays as the display advises: follows the compass, rages whenever it can, and burns the sturdy buildings.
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
        if (!compass_) compass_ = world.first<TargetCompass>();
        if (const Ref<Object> target = compass_->target())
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

    Ref<TargetCompass> compass_;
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
