/*
 * Runs the hub's frame loop, its timed offers, the death view, the pause and the ways out of the
 * scene. Each frame advances the offer timer first, then the death camera, then held fire. Buttons
 * and other classes call the remaining methods, which mostly switch panels and set the time scale.
 * Leaving goes through a routine that fills the loading bar before the scene changes.
 */
#include "openworld/hub/MainControllerOpenWorld.h"

#include "ADstuff/Ads.h"
#include "ADstuff/MobileQualityManager.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/ProgressCount.h"
#include "openworld/onfoot/SkyDive.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/Car.h"
#include "platform/kit/OrbitCamera.h"
#include "platform/render/Environment.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/TimeHandler.h"

namespace brontar {
namespace {

constexpr const char* kHintsShownKey = "mblhand";
constexpr const char* kMenuScene = "MainScene";
constexpr int kLeastMemoryForFog = 4000;
constexpr float kDeathCameraHeight = 12.46f;
constexpr float kBarStepSeconds = 0.04f, kLeaveSeconds = 2;
constexpr int kPolicePoints = 119, kPointsWithoutPolice = 360;

void click() { AudioClipManager::playIfPresent("Click"); }

} // namespace

void MainControllerOpenWorld::onWake() {
    if (prefs().getInt(kHintsShownKey) == 0) {
        for (const auto& hand : mbl_hands) hand->setActive(true);
        // Stored as soon as the hints show, so the next visit skips them.
        prefs().setInt(kHintsShownKey, 1);
    }
    // These two are static and outlive the hub, so a reload of the scene must reset them here.
    can_AutoJump = false;
    ParachuteReports::flightUiShown = false;
    if (MobileQualityManager::Instance && MobileQualityManager::ram < kLeastMemoryForFog)
        if (const auto environment = Environment::current(world())) environment->look.fog = false;
    world().screen().targetFrameRate = 60;
    instance = this;
    City->setActive(true);
}

void MainControllerOpenWorld::onStart() {
    incar = inheli = inMission = false;
    Missions->setActive(true);
    clock().setTimeScale(1);
    Kill_Count->setText(toText(enemykillcount));
    Remaining_en->setText(toText(remain_en_count));
    centreTrafficOn(*OnFootPlayer);
    ads::sendAndLogEvent(world(), "QRN4_GP_OpenWorld");
}

void MainControllerOpenWorld::onFrame() {
    // The frame in which the interval runs out under an open panel ends here, without camera
    // movement or fire.
    if (!runOfferTimer()) return;
    if (ChangePos) liftDeathCamera();
    if (IsShooting && (carControl || tankControl)) ShootWeapon();
}

// The helicopter comes before the car. A tank held only in tankControl is not considered, so the
// character is returned for it.
Object& MainControllerOpenWorld::controlled() const {
    if (heliModel) return *heliModel;
    return carControl ? carControl->object() : *OnFootPlayer;
}

void MainControllerOpenWorld::centreTrafficOn(Object& object) {
    // Keeping the local place means that the centre moves along to its new parent instead of
    // staying where it was in the world.
    TrafficMid->setParent(&object, Object::Keep::LocalPlace);
}

bool MainControllerOpenWorld::runOfferTimer() {
    AdTimer += clock().delta();
    if (AdTimer < Target_AdTime) return true;
    // Reset before the tests, so an interval that ends during an open panel, a death, a mission or
    // the monster mode is used up. With 120 seconds, the next chance comes 120 seconds later.
    AdTimer = 0;
    if (std::ranges::any_of(AdPanels, [](const Ref<Object>& panel) { return panel->activeSelf(); })) return false;
    if (!wastedPanel->activeSelf() && !inMission && !BrontarMode) showNextOffer();
    return true;
}

// On foot the panels alternate: mission 0, vehicle, mission 1, vehicle, mission 0 again. The
// mission number comes from mode_count, which grows only when a mission is offered.
void MainControllerOpenWorld::showNextOffer() {
    mode_num = mode_count % 2;
    // A mission offer that falls due in a helicopter is replaced by the vehicle offer. Neither
    // counter moves, so the mission is still next in line.
    if (count == 0 && inheli) return AdPanels.at(1)->setActive(true);
    if (count == 0) ++mode_count;
    AdPanels.at(std::size_t(count))->setActive(true);
    count = (count + 1) % 2;
}

void MainControllerOpenWorld::closeOffers() {
    for (const auto& panel : AdPanels) {
        // The countdown restarts only if a panel was really open; otherwise it runs on.
        if (panel->activeSelf()) AdTimer = 0;
        panel->setActive(false);
    }
}

void MainControllerOpenWorld::liftDeathCamera() {
    const float seconds = clock().delta();
    Vec3 position = PlayerCamera->position();
    // Each frame covers a share of what is left, so the rise slows towards the end. With a speed
    // of 2 at 60 frames a second the share is 1/30: a gap of 10 metres shrinks by 0.33 in the
    // first frame.
    position.y = blend(position.y, kDeathCameraHeight, moveSpeed * seconds);
    const Quat from = PlayerCamera->rotation();
    Quat to = fromEuler(targetRotation);
    // A quaternion and its negative are the same rotation. Flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    // Blending shortens the quaternion, so it is normalised again. The clamp keeps a long frame
    // from turning past the target.
    PlayerCamera->setPose({position, glm::normalize(glm::lerp(from, to, clamp01(rotationSpeed * seconds)))});
}

void MainControllerOpenWorld::DeadPerson() {
    ads::sendEvent(world(), "QRN4_P_Death");
    closeOffers();
    wastedPanel->setActive(true);
    Map->setActive(false);
    // The orbit control has to stop, or it would compete with liftDeathCamera for the camera's
    // pose.
    PlayerCamera->get<kit::OrbitCamera>()->setEnabled(false);
    // It ends up looking down at him, from wherever it stood.
    const Vec3 perch = flat(PlayerCamera->position()) + kUp * kDeathCameraHeight;
    // The angle is taken from the final perch, not from the present height, so he is in the middle
    // of the view once the camera has risen. Only the height changes on the way, so the perch
    // keeps its x and z.
    targetRotation = toEuler(facing(OnFootPlayer->position() - perch));
    ChangePos = true;
}

void MainControllerOpenWorld::DailoguePause() {
    Map->setActive(false);
    clock().setTimeScale(0);
    PausePanel->setActive(true);
    click();
    TimeHandler::isGamePaused = false;
}

void MainControllerOpenWorld::Resume_btn() {
    clock().setTimeScale(1);
    click();
    ads::askForBreak();
    PausePanel->setActive(false);
    Map->setActive(true);
}

void MainControllerOpenWorld::Restart() {
    Map->setActive(false);
    click();
    run(leaveFor(scenes().current().name()));
}

void MainControllerOpenWorld::Btn_Restart() {
    clock().setTimeScale(1);
    click();
    run(leaveFor(scenes().current().name()));
}

void MainControllerOpenWorld::Btn_Main() {
    clock().setTimeScale(1);
    click();
    Globalscript::Fromotherscene = true;
    run(leaveFor(kMenuScene));
}

// The bar counts in real seconds, so it also fills while the time scale is 0. Restart relies on
// this, as it does not set the scale itself.
Routine MainControllerOpenWorld::countToFull() {
    logInfo("Loading");
    loading->setActive(true);
    LoadingP_Native->setActive(true);
    co_await ProgressCount(loading_slider, loadingtext2, waitRealSeconds).run(0, 99, kBarStepSeconds);
    LoadingP_Native->setActive(false);
}

// The name is taken by value because the routine still needs it after the caller has returned.
Routine MainControllerOpenWorld::leaveFor(std::string scene) {
    co_await countToFull();
    co_await waitRealSeconds(kLeaveSeconds);
    scenes().load(scene);
}

// Shows the same bar as leaving does, but loads no scene and goes back to the game.
Routine MainControllerOpenWorld::ResumeAfterLoading() {
    co_await countToFull();
    loading->setActive(false);
    PausePanel->setActive(false);
    Map->setActive(true);
}

Routine MainControllerOpenWorld::HomeWithDelay() {
    clock().setTimeScale(1);
    co_await waitRealSeconds(kLeaveSeconds);
    scenes().load(kMenuScene);
}

void MainControllerOpenWorld::AdCall() {
    AdTimer = 0;
    clock().setTimeScale(1);
    logInfo("Ad callllll");
    ads::askForBreak();
}

// Stops the game time at once; AdCall, Resume_btn and offerVehicle start it again.
void MainControllerOpenWorld::Delay() { clock().setTimeScale(0); }

void MainControllerOpenWorld::Ai_Death() {
    // The player number is drawn at random and does not tell who died.
    Inst_Count->setText("Elimninated <color=red> Player " + toText(random().below(101)) + "  </color>");
    Inst_Count->object().setActive(true);
    Kill_Count->setText(toText(++enemykillcount));
    // Only shown again here: this method does not lower the count.
    Remaining_en->setText(toText(remain_en_count));
}

void MainControllerOpenWorld::on_pointslogic(int currentpoints) {
    // 119 to 359 points bring the police, exactly 360 do not, and 361 do again. Nothing here
    // switches the spawner off.
    if (currentpoints >= kPolicePoints && currentpoints != kPointsWithoutPolice) policeaispawner->setActive(true);
}

void MainControllerOpenWorld::BlastSoundFunc() { audioSource->playOnce(BlastSound); }

void MainControllerOpenWorld::CoinSoundFunc() { audioSource->playOnce(CoinSound); }

void MainControllerOpenWorld::Auto_behindCam_on() {
    PlayerCamera->get<kit::OrbitCamera>()->followBehind = true;
    // The view behind the player is only for a moment, such as after PhoneSetting has moved him,
    // so it is set to end by itself.
    callAfter<&MainControllerOpenWorld::Auto_behindCam_off>(1);
}

void MainControllerOpenWorld::Auto_behindCam_off() { PlayerCamera->get<kit::OrbitCamera>()->followBehind = false; }

} // namespace brontar
