/*
 * Drives what the screen shows around the opening jump. The countdown text runs by itself from
 * onStart, while the jump comes through AutoJumpFromPlane. From then on the parachute's opening
 * and closing events switch wind and phone through setAirborne, and the first closing brings up
 * the flight interface.
 */
#include "openworld/onfoot/SkyDive.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Parachute.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

using Hub = MainControllerOpenWorld;

constexpr float kCutSceneLingerSeconds = 2, kExtraLingerSeconds = 5;
/// Farther than anything in the world.
constexpr float kEndlessReach = 10000;

/// The hub may be gone already when the scene is taken down in mid-air.
void setAirborne(bool airborne) {
    // Returning here also protects showFlightUiOnce, which uses the hub without a check of its
    // own.
    if (!Hub::instance || !Hub::instance->WindSound || !Hub::instance->PhonePick) return;
    Hub::instance->WindSound->setActive(airborne);
    Hub::instance->PhonePick->setActive(!airborne);
    if (!airborne) ParachuteReports::showFlightUiOnce();
}

} // namespace

Routine StartCutSceneScript::countDown() {
    for (; countdownValue > 0; --countdownValue) {
        countdownText->setText(toText(countdownValue) + "s");
        co_await waitSeconds(1);
    }
    // The text ends at 1s, not 0s: from 10 the loop writes 10s down to 1s, and countdownValue
    // finishes at 0.
    countdownText->setText("1s");
}

void StartCutSceneScript::AutoJumpFromPlane() {
    logInfo("AutoJumppp");
    if (!Hub::can_AutoJump) Hub::instance->autoJumpFromPlane();
    callAfter<&StartCutSceneScript::Disable_Me>(kCutSceneLingerSeconds);
}

void ParachuteReports::showFlightUiOnce() {
    if (std::exchange(flightUiShown, true)) return;
    for (const auto& part : Hub::instance->UiDuringFly)
        if (part) part->setActive(true);
}

void ParachuteReports::onWake() {
    kit::Parachute& parachute = *object().get<kit::Parachute>();
    parachute.opening.subscribe(*this, [] { setAirborne(true); });
    parachute.closing.subscribe(*this, [] { setAirborne(false); });
}

void ParachuteHeightDisplay::onFrame() {
    const Vec3 here = object().position();
    const auto ground = use<Physics>().ray(here, -kUp, kEndlessReach, {.layers = groundLayer});
    // The height is measured to the ground below: from y 250 over ground at y 30 it reads 220. If
    // the ray hits nothing, the object's own y stands in.
    heightText->setText(toText(ground ? ground->distance : here.y, 1) + "m");
}

void parachutenpcs::onContactEnter(const Contact&) {
    parachute->setActive(false);
    object().setParent(nullptr);
    object().setRotation(kNoRotation);
    run(leave());
}

Routine parachutenpcs::leave() {
    co_await waitRealSeconds(kExtraLingerSeconds);
    object().setActive(false);
}

} // namespace brontar
