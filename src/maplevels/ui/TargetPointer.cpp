/*
 * Chooses a target about four times a second and turns the needle towards it on each frame. The
 * scenery is gathered once at the start, while the army's vehicles are looked up afresh for each
 * choice. Candidates are ranked by urgency and then by distance; if none is wanted, the target
 * stays empty and the dial is hidden.
 */
#include "maplevels/ui/TargetPointer.h"

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/UtilityControllers.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "platform/physics/Collider.h"

namespace brontar::maplevels {
namespace {

constexpr float kChooseEverySeconds = 0.25f;
constexpr float kNeedleDegreesPerSecond = 540;
/// Another target takes over only when it is this much nearer, so that the needle does not dither.
constexpr float kLoyalty = 0.7f;

} // namespace

void TargetPointer::onStart() {
    for (const auto& building : world().all<BuildingsController>())
        scenery_.push_back({building->object().get<Collider>(), building->objectType});
    for (const auto& utility : world().all<UtilityControllers>())
        scenery_.push_back({utility->object().get<Collider>(), utility->objectType});
    army_ = world().findByName("EnemySpawnPoints");
}

void TargetPointer::onFrame() {
    // The countdown starts at 0, so the first frame already makes a choice.
    if ((chooseIn_ -= clock().delta()) <= 0) {
        chooseIn_ = kChooseEverySeconds;
        choose();
    }
    dial->setActive(bool(target_));
    if (!target_) return;
    const Object& monster = *MonsterSelectors::instance->Player;
    // Measured in the monster's own frame, so the needle also turns when the monster does.
    const float bearing = yawOf(monster.directionToLocal(target_->position() - monster.position()));
    needle->setLocalRotation(
        turnTowards(needle->localRotation(), fromEuler(0, 0, -bearing), kNeedleDegreesPerSecond * clock().delta()));
}

ByTaskType<int> TargetPointer::urgencies() const {
    using enum LevelTasksTypes;
    ByTaskType<int> urgency;
    if (playedLevel().freeplay) return urgency;
    urgency[Enemies] = 3;
    for (const LevelTasks& task : playedLevel().tasks) {
        // A task whose count has been reached no longer makes its kind urgent.
        if (LevelManagers::Instance()->stats[task.type] >= task.countIn(LevelDataClasss::levelMode)) continue;
        // Buildings, and their radiation, fall on the way to anything else.
        if (task.type == Buildings || task.type == Radiation) urgency[Buildings] = 1;
        else if (task.type != None) urgency[task.type] = 2;
    }
    return urgency;
}

void TargetPointer::choose() {
    const ByTaskType<int> urgency = urgencies();
    const Vec3 from = MonsterSelectors::instance->Player->position();
    // Emptied first, so that no old target remains if nothing qualifies. The previous one is kept
    // only for the comparison below.
    const Ref<Object> previous = std::exchange(target_, nullptr);
    // An unwanted kind has urgency 0 and a negated distance of 0 or less, so it can never beat
    // this starting pair.
    std::pair<int, float> best{0, 0};
    const auto consider = [&](const Quarry& quarry) {
        // Entries are not removed from scenery_, so those whose collider is gone or no longer live
        // are passed over here.
        if (!quarry.collider || !quarry.collider->live()) return;
        Object& object = quarry.collider->object();
        // A previous target 10 away counts as 7, so a rival of equal urgency must be less than 7
        // away to replace it.
        const float way = length(flat(object.position() - from)) * (previous == &object ? kLoyalty : 1);
        // Urgency is compared first, and the minus sign makes the nearer one greater: (2, -50)
        // beats (1, -5) but loses to (2, -20).
        if (std::pair(urgency[quarry.type], -way) <= best) return;
        best = {urgency[quarry.type], -way};
        target_ = object;
        picture->sprite = UILevelTasksTexts::instance->taskImages[quarry.type];
    };
    for (const Quarry& quarry : scenery_) consider(quarry);
    for (const auto& vehicle : army_->allInChildren<UtilityControllers>())
        consider({vehicle->object().get<Collider>(), vehicle->objectType});
}

} // namespace brontar::maplevels
