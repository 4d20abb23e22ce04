/*
 * Offers a ride's button while the character stands in the trigger, and puts him back at the gate
 * when the ride ends. GetOff fades first, while the start of a mission ends the ride at once; both
 * finish in stepOff().
 */
#include "openworld/vehicles/RideGate.h"

#include "openworld/hub/MainControllerOpenWorld.h"

namespace brontar {
namespace {

using Hub = MainControllerOpenWorld;

Hub& hub() { return *Hub::instance; }

} // namespace

void RideGate::onTriggerStay(const Contact& contact) {
    if (hub().OnFootPlayer != &contact.other) return;
    // A vehicle in reach has the same place on the screen, and comes first.
    const bool offered = !hub().CarEnterBtn->activeSelf() && !hub().handingOver;
    doorButton->setActive(offered);
    // Notes what he would board, for whoever handles the button.
    if (offered && standing) hub().triggeredCar = standing;
}

void RideGate::onTriggerLeave(const Contact& contact) {
    if (hub().OnFootPlayer == &contact.other) doorButton->setActive(false);
}

void RideGate::onFrame() {
    // Hides the button even if he is switched off inside the trigger.
    if (!hub().OnFootPlayer->active()) doorButton->setActive(false);
    if (Hub::inMission && ride->activeSelf()) stepOff();
}

void RideGate::GetOff() {
    if (!hub().handingOver) run(fadeAndStepOff());
}

Routine RideGate::fadeAndStepOff() {
    co_await hub().fadeOut();
    // A mission may have ended the ride during the fade, and onGetOff must not run twice.
    if (ride->activeSelf()) stepOff();
}

void RideGate::stepOff() {
    ride->setActive(false);
    onGetOff.run();
    if (standing) standing->setActive(true);
    hub().OnFootPlayer->setPose(object().pose()).setActive(true);
    hub().PlayerCamera->setActive(true);
}

} // namespace brontar
