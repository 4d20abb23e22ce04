/*
 * Turns each entry into the fire into a hit. Buildings and gas stations go to the monster's
 * controller, while vehicles and tanks score there and then burn, and trees burn without scoring.
 */
#include "smash/monster/FireAbility.h"

#include "smash/citysmash/Building.h"
#include "smash/citysmash/PropsController.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

void burnProp(const Object& prop) {
    // A prop without a `PropsController` is passed over.
    if (const auto controller = prop.get<PropsController>()) controller->HandleUpdate(kZero);
}

} // namespace

void FireAbility::RefreshFirebreath() { object().setLocalEuler(object().localEuler() + Vec3{0, kRefreshYaw, 0}); }

void FireAbility::onTriggerEnter(const Contact& contact) {
    const Object& other = contact.other;
    // The first matching tag decides, so an object is handled in one way only.
    if (other.hasTag(tags::kBuilding)) PlayerControl->CollisionHandle(Building::on(other));
    else if (other.hasTag(tags::kGasStation)) PlayerControl->CollisionGas(Building::on(other));
    else if (other.hasTag(tags::kVehicles)) {
        PlayerControl->UpdateVehicleScore();
        burnProp(other);
    } else if (other.hasTag(tags::kTank)) {
        PlayerControl->UpdateTankScore();
        burnProp(other);
    } else if (other.hasTag(tags::kTree)) burnProp(other);
}

} // namespace brontar
