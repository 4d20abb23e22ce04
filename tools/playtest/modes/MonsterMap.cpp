#include "playtest/modes/MonsterMap.h"

#include "content/scenes/map/LevelTable.h"
#include "frame/SharedKeys.h"
#include "maplevels/GamesManager.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/TargetPointer.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace brontar::playtest {
namespace {

using namespace maplevels;

constexpr float kOnCourseDegrees = 9;
/// A target this near and this far round lies inside the turning circle: the bot runs clear and comes back.
constexpr float kInsideTurnWithin = 1.8f, kInsideTurnBeyondDegrees = 75, kClearAt = 2.8f;
constexpr int kFramesBetweenPowers = 20;

/// Plays as the display advises: follows the pointer, and spends the charges it has on sturdy buildings.
class MapBot final : public Bot {
public:
    Outcome think(World& world, Fingers& fingers) override {
        if (UIIngamesControllers::instance->uiIngameWin->IsActive())
            return LevelDataClasss::armyIsBeaten() && LevelManagers::Instance()->IsLevelTaskssDone() ? Outcome::Won
                                                                                                     : Outcome::Lost;
        if (world.clock().timeScale() == 0) {
            fingers.releaseAll();
            for (const char* wayOn : {"Resume", "Skip", "Collect", "Continue", "Ok"})
                if (fingers.tryTap(wayOn)) break;
            return Outcome::Playing;
        }
        if (!pointer_) pointer_ = world.first<TargetPointer>();
        const PlayerCollidersScripts& monster = *PlayerCollidersScripts::instance;
        steer(monster, pointer_->target() ? pointer_->target()->position() : kZero, fingers);
        if (world.clock().frame() % kFramesBetweenPowers == 0) usePowers(monster, fingers);
        return Outcome::Playing;
    }

private:
    void steer(const PlayerCollidersScripts& monster, Vec3 goal, Fingers& fingers) {
        const Vec3 way = flat(monster.object().directionToLocal(goal - monster.object().position()));
        const float bearing = angleDelta(0, yawOf(way));
        // Standing at a building, it turns on the spot.
        const bool moving = monster.m_collidedWith.empty();
        runningClear_ = moving && std::abs(bearing) > kInsideTurnBeyondDegrees &&
                        length(way) < (runningClear_ ? kClearAt : kInsideTurnWithin);
        fingers.hold("leftButton", !runningClear_ && bearing < -kOnCourseDegrees);
        fingers.hold("rightButton", !runningClear_ && bearing > kOnCourseDegrees);
    }

    static void usePowers(const PlayerCollidersScripts& monster, Fingers& fingers) {
        const auto sturdy = [](const Ref<BuildingsController>& building) { return building->hitPoints > 1; };
        if (std::ranges::none_of(monster.m_collidedWith, sturdy)) return;
        if (saved().rageCount > 0) fingers.tryTap("rageButton");
        else if (saved().firebreathCount > 0) fingers.tryTap("fireBreathButton");
    }

    Ref<TargetPointer> pointer_;
    bool runningClear_ = false;
};

std::string chooseLevel(Session& session, Words& words) {
    const LevelTable table = readLevelTable(session.world().use<Folders>().assets);
    const int index = words.whole("level", 1, int(table.size())) - 1;
    LevelDataClasss::levelMode = LevelModeEnums(words.empty() ? 0 : words.choice({"normal", "hard1", "hard2"}));
    UIWindowPlays::FreeM = false;
    session.world().use<Preferences>().setInt(keys::kScaleMode, kMonsterMapMode);
    if (Quaddle::GamesManager::gm) {
        LevelManagers::Instance()->ResetStats();
        LevelManagers::Instance()->levels.at(std::size_t(index)).freeplay = false;
    }
    return table.at(std::size_t(index)).rules.name;
}

std::unique_ptr<Bot> makeBot(World&) { return UIIngamesControllers::instance ? std::make_unique<MapBot>() : nullptr; }

} // namespace

Mode monsterMapMode() { return {"map", chooseLevel, makeBot}; }

} // namespace brontar::playtest
