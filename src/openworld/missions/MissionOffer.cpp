/*
 * Opens the mission offer when the player or the driven vehicle enters a start zone and closes it
 * when one leaves, with the text chosen by the zone's mode.
 */
#include "openworld/missions/MissionOffer.h"

#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

using Hub = MainControllerOpenWorld;

bool canTakeMission(const Object& visitor) {
    return visitor.hasTag(tags::kPlayer) || visitor.hasTag(tags::kDrivenVehicle);
}

Object& offer() { return *Hub::instance->AdPanels.at(0); }

} // namespace

void CheckMode::onTriggerEnter(const Contact& contact) {
    if (!canTakeMission(contact.other) || Hub::instance->ChangePos) return;
    Hub::mission_trigger = true;
    // An offer of the other mode may be open, and has to be worded anew.
    if (std::exchange(Hub::mode_num, mode_index) != mode_index) offer().setActive(false);
    // mode_num has to be set by now: enabling the panel runs Mission_Detail::onEnable, which uses
    // it as the index of the text.
    offer().setActive(true);
}

void CheckMode::onTriggerLeave(const Contact& contact) {
    if (!canTakeMission(contact.other)) return;
    Hub::mission_trigger = false;
    offer().setActive(false);
}

void Mission_Detail::onEnable() { missionText->setText(missionName.at(std::size_t(Hub::mode_num))); }

} // namespace brontar
