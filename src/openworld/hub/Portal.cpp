/*
 * Times the portal's opening, then turns the hub over to the monster mode when the player or the
 * driven vehicle, known by tag, enters the trigger. The touch hides the player's side of the hub
 * and starts the timeline. The timeline's end comes back through BrontarMode_On, which fades, and
 * Set_On makes the swap a second later.
 */
#include "openworld/hub/Portal.h"

#include "frame/SharedKeys.h"
#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Car.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

using Hub = MainControllerOpenWorld;

// The portal opens together with the warning at 40 seconds, and the hurry hint takes the warning's
// place at 48.
constexpr float kOpensAfterSeconds = 40, kWarningSeconds = 8;
constexpr float kOfferSecondsAsMonster = 90;

} // namespace

void BrontorPortalScript::onStart() {
    prefs().setInt(keys::kScaleMode, kCitySmashMode);
    warningPanel->setActive(false);
    run(openPortal());
}

Routine BrontorPortalScript::openPortal() {
    co_await waitSeconds(kOpensAfterSeconds);
    warningPanel->setActive(true);
    portalBrontor->setActive(true);
    co_await waitSeconds(kWarningSeconds);
    warningPanel->setActive(false);
    RushToPortal->setActive(true);
}

void portalColider::onTriggerEnter(const Contact& contact) {
    if (!contact.other.hasTag(tags::kPlayer) && !contact.other.hasTag(tags::kDrivenVehicle)) return;
    // A body that lies where the portal opens would start a rampage under the death panel.
    if (Hub::instance->ChangePos) return;
    Hub::instance->closeOffers();
    PortalTimeLine->setActive(true);
    run(BrontarGamePlayActive());
}

Routine portalColider::BrontarGamePlayActive() {
    Hub& hub = *Hub::instance;
    hub.Fade2->setActive(true);
    hub.OnFootPlayer->setActive(false);
    hub.PlayerCamera->setActive(false);
    // Without a car under control there is no car view to hide.
    if (hub.carControl) {
        hub.carControl->object().setActive(false);
        hub.CarCamera->setActive(false);
        hub.CarCanvas->setActive(false);
    }
    Hub::BrontarMode = true;
    hub.Target_AdTime = kOfferSecondsAsMonster;
    for (const auto& button : {hub.PhonePick, hub.CarEnterBtn, hub.CarExitBtn}) button->setActive(false);
    co_await waitSeconds(2.1f);
}

void portalColider::BrontarMode_On() {
    Hub::instance->Fade->setActive(true);
    callAfter<&portalColider::Set_On>(1);
}

void portalColider::Set_On() {
    BrontorMode->setActive(true);
    PortalTimeLine->setActive(false);
    Hub::instance->Map->setActive(false);
    // This object carries the trigger, so once it is off the portal takes no second touch.
    object().setActive(false);
}

} // namespace brontar
