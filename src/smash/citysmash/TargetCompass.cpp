/*
 * Two countdowns split the work by its cost: a slow one gathers the colliders of objects with a
 * pictured tag, a quicker one chooses a target from that list, and the needle turns on each frame.
 * Both begin at zero, so the first frame already searches, chooses and points. The search has to
 * come before the choice, which sees nothing but the list.
 */
#include "smash/citysmash/TargetCompass.h"

#include "platform/physics/Collider.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kChooseEverySeconds = 0.25f;
/// Tanks arrive during the level.
constexpr float kSearchEverySeconds = 5;
constexpr float kNeedleDegreesPerSecond = 540;
/// Another target takes over only when it is this much nearer, so that the needle does not dither.
constexpr float kLoyalty = 0.8f;

} // namespace

void TargetCompass::onFrame() {
    if ((searchIn_ -= clock().delta()) <= 0) {
        searchIn_ = kSearchEverySeconds;
        // Only the components of objects with a pictured tag are looked through, as casting all of them is dear.
        smashables_.clear();
        world().forEachActive([&](Object& each) {
            if (!pictures.contains(each.tag)) return;
            for (const auto& component : each.components())
                if (auto* collider = dynamic_cast<Collider*>(component.get())) smashables_.emplace_back(collider);
        });
    }
    if ((chooseIn_ -= clock().delta()) <= 0) {
        chooseIn_ = kChooseEverySeconds;
        choose();
    }
    // With no target the needle and the picture stay as they were.
    if (!target_) return;
    const Object& monster = *level->PlayerBrontar;
    const float bearing = yawOf(monster.directionToLocal(target_->position() - monster.position()));
    // The turn is capped, so a target straight behind takes the needle about a third of a second
    // to reach.
    needle->setLocalRotation(
        turnTowards(needle->localRotation(), fromEuler(0, 0, -bearing), kNeedleDegreesPerSecond * clock().delta()));
}

// Buildings and cars are considered only if no gas station, helicopter or tank is both wanted and
// standing. While tanks are wanted but none has arrived, the search therefore falls through to the
// common kinds.
void TargetCompass::choose() {
    const GamePlay_Handler& l = *level;
    Ref<Object> nearest = nearestStanding({{tags::kGasStation, l.currentGasStationCount < l.GasStationScore},
                                           {tags::kHeli, l.currentHeliCount < l.HeliScore},
                                           {tags::kTank, l.currentTankCount < l.TankScore}});
    if (!nearest)
        nearest = nearestStanding({{tags::kVehicles, l.currentVehiclesCount < l.VehicleScore},
                                   {tags::kBuilding, l.currentBuildingCount < l.BuildingScore}});
    target_ = nearest;
    // Listed objects had a pictured tag when they were found, so `at` finds the sprite as long as
    // tags and pictures stay the same.
    if (target_) picture->sprite = pictures.at(target_->tag);
}

Ref<Object> TargetCompass::nearestStanding(std::initializer_list<std::pair<const char*, bool>> wantedTags) const {
    const Vec3 from = level->PlayerBrontar->position();
    Ref<Object> nearest;
    float least = INFINITY;
    for (const auto& [tag, wanted] : wantedTags) {
        if (!wanted) continue;
        for (const Ref<Collider>& each : smashables_) {
            // The list can be seconds old, so a collider may have gone or been switched off since
            // the search.
            if (!each || !each->live() || !each->object().hasTag(tag)) continue;
            // The current target at 100 units counts as 80, so a rival at 85 does not replace it
            // but one at 79 does.
            const float way = distance(from, each->object().position()) * (target_ == &each->object() ? kLoyalty : 1);
            if (way >= least) continue;
            least = way;
            nearest = each->object();
        }
    }
    return nearest;
}

} // namespace brontar
