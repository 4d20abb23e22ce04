/*
 * Starts a level of the monster map and plays it. The bot waits for the result window, taps its
 * way through windows that stop the clock, and otherwise asks Quarry for a target, steers at it
 * with the two turn buttons and now and then spends a charge. Quarry weighs what the level's tasks
 * still lack against the distance, several times a second rather than in every frame. chooseLevel
 * must run before the level is played, as it sets the mode and flags that the tasks are counted
 * by.
 */
#include "playtest/modes/MonsterMap.h"

#include "content/scenes/map/LevelTable.h"
#include "frame/SharedKeys.h"
#include "maplevels/GamesManager.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/monster/UtilityControllers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Preferences.h"

#include <optional>

namespace brontar::playtest {
namespace {

using namespace maplevels;

// Within this many degrees neither turn button is held, or the bot would flick from one to the
// other.
constexpr float kOnCourseDegrees = 9;
/// A target this near and this far round lies inside the turning circle: the bot runs clear and comes back.
constexpr float kInsideTurnWithin = 1.8f, kInsideTurnBeyondDegrees = 75, kClearAt = 2.8f;
constexpr int kFramesBetweenPowers = 20;
constexpr float kChooseEverySeconds = 0.25f;
/// Another target takes over only when it is this much nearer, so that the bot does not dither.
constexpr float kLoyalty = 0.7f;

/// Heads for the nearest thing that the level still asks for: the army, else the rarer kinds first.
class Quarry {
public:
    // Buildings and utilities are gathered once, here. Of the army only the parent object is kept,
    // and choose() walks its children afresh each time, so vehicles that join later are seen too.
    explicit Quarry(World& world) {
        for (const auto& building : world.all<BuildingsController>())
            scenery_.push_back({building->object().get<Collider>(), building->objectType});
        for (const auto& utility : world.all<UtilityControllers>())
            scenery_.push_back({utility->object().get<Collider>(), utility->objectType});
        army_ = world.findByName("EnemySpawnPoints");
    }

    Ref<Object> target(float delta) {
        // The countdown starts at 0, so the first call already chooses.
        if ((chooseIn_ -= delta) <= 0) {
            chooseIn_ = kChooseEverySeconds;
            choose();
        }
        return target_;
    }

private:
    struct Wreckable {
        Ref<Collider> collider;
        LevelTasksTypes type;
    };

    /// Higher is more pressing; 0 for a kind that is not wanted.
    static ByTaskType<int> urgencies() {
        using enum LevelTasksTypes;
        ByTaskType<int> urgency;
        if (playedLevel().freeplay) return urgency;
        // The army is wanted even when no task names it.
        urgency[Enemies] = 3;
        for (const LevelTasks& task : playedLevel().tasks) {
            // The count asked for depends on the level mode. A task that has reached it leaves its
            // kind at 0.
            if (LevelManagers::Instance()->stats[task.type] >= task.countIn(LevelDataClasss::levelMode)) continue;
            // Buildings, and their radiation, fall on the way to anything else.
            if (task.type == Buildings || task.type == Radiation) urgency[Buildings] = 1;
            else if (task.type != None) urgency[task.type] = 2;
        }
        return urgency;
    }

    void choose() {
        const ByTaskType<int> urgency = urgencies();
        const Vec3 from = MonsterSelectors::instance->Player->position();
        // The old target is kept aside for the loyalty bonus. The member is cleared first, so that
        // it stays empty when nothing is wanted any more.
        const Ref<Object> previous = std::exchange(target_, nullptr);
        // Pairs compare by urgency first and by nearness second, the distance being negated so
        // that nearer is greater. Urgency 2 at 50 beats urgency 1 at 5. Starting from {0, 0} shuts
        // out every kind of urgency 0. A previous target at 10 counts as 7, so a rival of the same
        // urgency must be nearer than 7.
        std::pair<int, float> best{0, 0};
        const auto consider = [&](const Wreckable& thing) {
            if (!thing.collider || !thing.collider->live()) return;
            Object& object = thing.collider->object();
            const float way = length(flat(object.position() - from)) * (previous == &object ? kLoyalty : 1);
            if (std::pair(urgency[thing.type], -way) <= best) return;
            best = {urgency[thing.type], -way};
            target_ = object;
        };
        for (const Wreckable& thing : scenery_) consider(thing);
        for (const auto& vehicle : army_->allInChildren<UtilityControllers>())
            consider({vehicle->object().get<Collider>(), vehicle->objectType});
    }

    std::vector<Wreckable> scenery_;
    Ref<Object> army_, target_;
    float chooseIn_ = 0;
};

/// Plays as a player who can see the whole town: runs at what is still wanted, and spends the charges it has on
/// sturdy buildings.
class MapBot final : public Bot {
public:
    Outcome think(World& world, Fingers& fingers) override {
        // The window opens for a win and a defeat alike, so the result is read from the army and
        // the tasks together.
        if (UIIngamesControllers::instance->uiIngameWin->IsActive())
            return LevelDataClasss::armyIsBeaten() && LevelManagers::Instance()->IsLevelTaskssDone() ? Outcome::Won
                                                                                                     : Outcome::Lost;
        // A stopped clock means that a window waits for an answer. One tap a frame is enough, and
        // the first button in the list that takes it wins.
        if (world.clock().timeScale() == 0) {
            fingers.releaseAll();
            for (const char* wayOn : {"Resume", "Skip", "Collect", "Continue", "Ok"})
                if (fingers.tryTap(wayOn)) break;
            return Outcome::Playing;
        }
        if (!quarry_) quarry_.emplace(world);
        const PlayerCollidersScripts& monster = *PlayerCollidersScripts::instance;
        const Ref<Object> target = quarry_->target(world.clock().delta());
        // Without a target it makes for the world's origin.
        steer(monster, target ? target->position() : kZero, fingers);
        if (world.clock().frame() % kFramesBetweenPowers == 0) usePowers(monster, fingers);
        return Outcome::Playing;
    }

private:
    void steer(const PlayerCollidersScripts& monster, Vec3 goal, Fingers& fingers) {
        const Vec3 way = flat(monster.object().directionToLocal(goal - monster.object().position()));
        const float bearing = angleDelta(0, yawOf(way));
        // Standing at a building, it turns on the spot.
        const bool moving = monster.m_collidedWith.empty();
        // The two distances keep the choice from flickering. A target 1.5 away at 90 degrees sets
        // it running straight on, and it turns again only when 2.8 away or when the bearing drops
        // to 75. Touching a building ends this, since it can then turn where it stands.
        runningClear_ = moving && std::abs(bearing) > kInsideTurnBeyondDegrees &&
                        length(way) < (runningClear_ ? kClearAt : kInsideTurnWithin);
        fingers.hold("leftButton", !runningClear_ && bearing < -kOnCourseDegrees);
        fingers.hold("rightButton", !runningClear_ && bearing > kOnCourseDegrees);
    }

    static void usePowers(const PlayerCollidersScripts& monster, Fingers& fingers) {
        const auto sturdy = [](const Ref<BuildingsController>& building) { return building->hitPoints > 1; };
        if (std::ranges::none_of(monster.m_collidedWith, sturdy)) return;
        // Rage goes first. Fire breath is tried only when no rage charge is left, so the two are
        // never tapped together.
        if (saved().rageCount > 0) fingers.tryTap("rageButton");
        else if (saved().firebreathCount > 0) fingers.tryTap("fireBreathButton");
    }

    std::optional<Quarry> quarry_;
    bool runningClear_ = false;
};

std::string chooseLevel(Session& session, Words& words) {
    const LevelTable table = readLevelTable(session.world().use<Folders>().assets);
    // Levels are counted from 1 on the command line and from 0 in the table. With no word after
    // the number the mode is 0, the first of the three.
    const int index = words.whole("level", 1, int(table.size())) - 1;
    LevelDataClasss::levelMode = LevelModeEnums(words.empty() ? 0 : words.choice({"normal", "hard1", "hard2"}));
    UIWindowPlays::FreeM = false;
    session.world().use<Preferences>().setInt(keys::kScaleMode, kMonsterMapMode);
    // Counts left over from an earlier level would make urgencies() take tasks for done, and a
    // level still marked as freeplay would give the bot no target at all.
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
