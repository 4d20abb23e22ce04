// The hub's part in the opening: the jump from the plane.
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Parachute.h"

namespace brontar {
namespace {

// Both ways out of the plane end here, by the button and by the automatic jump.
void jump(MainControllerOpenWorld& hub) {
    hub.WindSound->setActive(true);
    for (const auto& part : {hub.jumpBtn, hub.EveryoneOffUi, hub.StartCam}) part->setActive(false);
    for (const auto& part : hub.UiDuringFly) part->setActive(part == hub.UiDuringFly.front());
    hub.OnFootPlayer->setPosition(hub.StartPlane->position()).setActive(true);
    hub.parachuite->get<kit::Parachute>()->dive();
    hub.PlayerCamera->setActive(true);
}

} // namespace

void MainControllerOpenWorld::JumpFromPlane() {
    can_AutoJump = true;
    jump(*this);
}

void MainControllerOpenWorld::autoJumpFromPlane() {
    // An active character has jumped already. Jumping again would put him back at the plane in
    // mid-fall, so then only the plane is switched off.
    if (!OnFootPlayer->activeSelf()) jump(*this);
    StartPlane->setActive(false);
}

} // namespace brontar
