/*
 * Lets the character on foot board parked vehicles, a ferris wheel and a train. A parked vehicle
 * in reach becomes the hub's `triggeredCar`; the enter button leads through an ad request to
 * OnDoorButtonClick, which starts handOver. After a wait, that hides the parked object and puts a
 * drivable copy in its place. The hub's `handingOver` keeps boardings from overlapping, and its
 * `carControl` and `heliModel` tell what he is driving. The wheel and the train only fade out and
 * switch objects.
 */
#include "openworld/vehicles/CarInteractionScripts.h"

#include "ADstuff/Ads.h"
#include "openworld/Tags.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/hub/Followers.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/vehicles/CarNames.h"
#include "openworld/vehicles/HelicopterCamera.h"
#include "platform/kit/Car.h"

namespace brontar {
namespace {

using Hub = MainControllerOpenWorld;

Hub& hub() { return *Hub::instance; }

std::string nameOf(const Object& parked) {
    const auto names = parked.get<CarNames>();
    return names ? names->CarName : std::string();
}

void switchAll(bool on, const auto&... objects) { (objects->setActive(on), ...); }

/// Neither dead nor gone through the portal, which hides him, as he may be by the end of a fade.
bool playerIsFree() { return !hub().ChangePos && hub().OnFootPlayer->activeSelf(); }

/// The parked mission car, whatever has become of it: wrecked where it stood, or left hidden by a drive into the
/// portal.
Ref<Object> missionCar() {
    // A car that is neither wrecked nor hidden is left as it stands.
    if (const auto health = hub().triggeredCar2 ? hub().triggeredCar2->get<DamageManager>() : nullptr)
        if (health->wrecked() || !health->object().activeSelf()) health->ReSpawnCar();
    return hub().triggeredCar2;
}

} // namespace

void CarInteractionScripts::onStart() { hub().CarEnterBtn->setActive(false); }

void CarInteractionScripts::onDisable() {
    // hub() doesn't check the instance, which may already be gone when the scene closes.
    if (Hub::instance && hub().CarEnterBtn) hub().CarEnterBtn->setActive(false);
}

void CarInteractionScripts::onTriggerStay(const Contact& contact) {
    // During a hand-over the button must stay hidden and the choice must not change.
    if (!contact.other.hasTag(tags::kParkedCar) || hub().handingOver) return;
    hub().CarEnterBtn->setActive(true);
    // Of two in reach, the nearer.
    const auto away = [this](const Object& vehicle) { return distance(vehicle.position(), object().position()); };
    // A reference, so the assignment below changes the hub's own choice.
    Ref<Object>& inReach = hub().triggeredCar;
    if (!inReach || !inReach->active() || !inReach->hasTag(tags::kParkedCar) || away(contact.other) < away(*inReach))
        inReach = contact.other;
}

void CarInteractionScripts::onTriggerLeave(const Contact& contact) {
    if (!contact.other.hasTag(tags::kParkedCar)) return;
    // If another parked vehicle is still in reach, its next onTriggerStay brings the button back.
    hub().CarEnterBtn->setActive(false);
}

void CarInteractionScripts::CarEnterFunc() {
    if (hub().handingOver || !hub().triggeredCar) return;
    carTag = nameOf(*hub().triggeredCar);
    if (isHelicopter(carTag) || isTank(carTag)) {
        ads::askForVideo(*this, [this] { btnvideoReward(); });
        hub().run(WatchDelay());
        return;
    }
    ads::askForBreak();
    OnDoorButtonClick();
}

Routine CarInteractionScripts::WatchDelay() {
    {
        // The inner block ends this hold before OnDoorButtonClick, which outside a mission refuses
        // while a hand-over is on.
        const Hub::HandOverHold hold(hub());
        co_await waitSeconds(0.5f);
    }
    OnDoorButtonClick();
}

void CarInteractionScripts::OnDoorButtonClick() {
    if (hub().handingOver && !Hub::inMission) return;
    // With nothing in reach, the mission car is taken.
    if (!hub().triggeredCar) hub().triggeredCar = hub().triggeredCar2;
    if (!hub().triggeredCar) return;
    hub().Fade->setActive(true);
    hub().CarExitBtn->setActive(true);
    carTag = nameOf(*hub().triggeredCar);
    // A mission is driven, and "Heli02" would fly it as surely as "Heli01".
    if (Hub::inMission && (carTag.empty() || isHelicopter(carTag))) carTag = kMissionCar;
    // On the hub, since this object goes off with the character.
    hub().run(handOver(hub().triggeredCar, hub().triggeredCar->pose()));
}

Routine CarInteractionScripts::handOver(Ref<Object> parked, Pose noted) {
    // It lives as long as the routine, so each way out releases it.
    const Hub::HandOverHold hold(hub());
    co_await waitRealSeconds(Hub::kHandOverSeconds);
    hub().CarEnterBtn->setActive(false);
    if (Hub::inMission && !hub().carControl) {
        // Accepted while flying: he comes down first. What was in reach may since have been wrecked or taken away.
        const bool flying = bool(hub().heliModel);
        hub().leaveVehicle();
        if (flying || !parked || !parked->active())
            if (const auto car = missionCar()) {
                // The name must change along with the car, because swapForCopy loads the copy by
                // `carTag`.
                carTag = kMissionCar;
                parked = car;
                noted = car->pose();
            }
    }
    // The wait may have changed everything, so it is all tested again. swapForCopy stands last
    // because it already makes the change; if it or a test fails, the exit button shown at the
    // click goes off again.
    if (!hub().carControl && playerIsFree() && parked && parked->active() && swapForCopy(*parked, noted))
        co_await hub().WaitForCar(Car);
    else if (!hub().carControl) hub().CarExitBtn->setActive(false);
}

bool CarInteractionScripts::swapForCopy(Object& parked, Pose at) {
    // Looked up before anything is switched, so a failure leaves him on foot with the parked car
    // in place.
    const Template drivable = world().resource(carTag);
    if (!drivable) {
        logError("Car prefab not found in Resources with tag: " + carTag);
        return false;
    }
    hub().triggeredCar = parked;
    parked.setActive(false);
    hub().PlayerCamera->setActive(false);
    hub().OnFootPlayer->setActive(false);

    // The copy takes the pose noted at the click, or the mission car's own if that was chosen
    // during the wait.
    Car = world().spawn(drivable, at.position, at.rotation);
    takeTheWheel(*Car);
    followers::switchTo(*Car);
    followers::takeBearings();
    if (const auto& arrow = hub().carArrow) {
        // Keeping the local place gives the arrow the same offset on its new parent.
        arrow->setParent(CarArrow::arrow ? CarArrow::arrow->ArrowParent.get() : nullptr, Object::Keep::LocalPlace);
        arrow->setActive(true);
    }
    // The copy is handed back switched off; handOver then passes it to the hub's WaitForCar.
    Car->setActive(false);
    return true;
}

void CarInteractionScripts::takeTheWheel(Object& copy) {
    const bool flies = isHelicopter(carTag);
    Object& camera = *(flies ? hub().HeliCamera : hub().CarCamera);
    if (flies) {
        logInfo("helicoptttttttttttrrrrrr");
        Hub::inheli = true;
        hub().heliModel = copy;
    } else {
        Hub::incar = true;
        hub().carControl = copy.get<kit::Car>();
    }
    // Starting from the walking camera's pose keeps the view from jumping at the change.
    camera.setPose(hub().PlayerCamera->pose()).setActive(true);
    (flies ? hub().HeliCanvas : hub().CarCanvas)->setActive(true);
    // The camera follows the child at index 1, so the order of the helicopter's children matters.
    if (flies) camera.get<FollowTargetCamera>()->Target = copy.child(1);
}

void CarInteractionScripts::FarrisWheelFunc() {
    if (!hub().handingOver) hub().run(boardFerrisWheel());
}

void CarInteractionScripts::TrainEnterFunc() {
    // The train is passed along now, so a later change of `triggeredCar` can't swap it during the
    // fade.
    if (!hub().handingOver && hub().triggeredCar) hub().run(boardTrain(hub().triggeredCar));
}

Routine CarInteractionScripts::boardFerrisWheel() {
    co_await hub().fadeOut();
    // He may have died or started a mission during the fade; then nothing is switched.
    if (!playerIsFree() || Hub::inMission) co_return;
    switchAll(false, hub().OnFootPlayer, hub().PlayerCamera, FarrisDoorBtn);
    switchAll(true, FarrisPlayer, FarrisExitBtn, FarrisCam);
}

Routine CarInteractionScripts::boardTrain(Ref<Object> standingTrain) {
    co_await hub().fadeOut();
    if (!playerIsFree() || Hub::inMission) co_return;
    // The standing train is hidden as `RealTrainSystem` comes on in its stead.
    switchAll(false, hub().PlayerCamera, standingTrain, TrainDoorBtn, hub().OnFootPlayer);
    switchAll(true, RealTrainSystem, TrainOpenDoor);
}

} // namespace brontar
