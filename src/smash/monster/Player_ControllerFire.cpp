// The monster's fire breath and its charges.
#include "smash/monster/Player_Controller.h"

#include "ADstuff/Ads.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/monster/FireAbility.h"
#include "smash/monster/MonsterMotions.h"

namespace brontar {
namespace {

// The stored count decides whether a breath is possible; firebreathCount mirrors it for display
// and arithmetic. Whoever changes one must write the other.
constexpr const char* kChargesKey = "FireBreathCount";
constexpr int kStartingCharges = 3;
constexpr int kChargesPerVideo = 3;
/// Any value above 0 makes the animator start the breath.
constexpr float kBreathCue = 3;
// Real time, so the wait also ends while the game's time scale is 0.
constexpr float kVideoRewardRealSeconds = 0.5f;
constexpr float kBonusShownRealSeconds = 1.5f;
// Children of the fire button.
constexpr int kNormalFace = 1;
constexpr int kVideoFace = 2;

} // namespace

void Player_Controller::resetFire() {
    firebreathCount = kStartingCharges;
    // Stored before UpdateFireButton runs, since that reads the preference. Charges left from an
    // earlier run are overwritten.
    prefs().setInt(kChargesKey, firebreathCount);
    UpdatePowerValueUI();
    if (uiController) {
        firebreathButton = uiController->fireBreathButton;
        UpdateFireButton();
    } else logWarning("UIIngameController is not set in Player");
    if (!fireBreath) return;
    fireBreath->object().setActive(false);
    fireBreath->RefreshFirebreath();
}

int Player_Controller::storedCharges() const { return prefs().getInt(kChargesKey, 0); }

bool Player_Controller::tryBreath() {
    if (storedCharges() <= 0) return false;
    // Stops walking through the product with SpeedValues; the rage speed is not affected.
    m_Speed = 0;
    m_Animator->setFloat(motions::kFireTime, kBreathCue);
    BreathFun();
    // The same call inside BreathFun runs before the new count is stored. Spending the last
    // charge, that one still reads 1, and only this one reads 0 and shows the video face.
    UpdateFireButton();
    return true;
}

void Player_Controller::FirePlay() {
    // A press without charges only refills them; the breath itself takes another press.
    if (!tryBreath()) FirePowerReward();
}

void Player_Controller::BreathFun() {
    --firebreathCount;
    UpdateFireButton();
    fireBreath->object().setActive(true);
    UpdatePowerValueUI();
    prefs().setInt(kChargesKey, firebreathCount);
    // Blocks a second breath until StopFire enables the button again.
    if (firebreathButton) firebreathButton->interactable = false;
}

void Player_Controller::StopFire() {
    if (fireBreath) fireBreath->object().setActive(false);
    if (firebreathButton) firebreathButton->interactable = true;
}

void Player_Controller::UpdateFireButton() {
    if (!firebreathButton) return;
    firebreathButton->object().setActive(selectedplayer != kCharacterWithoutFire);
    // Switches only towards the video face; addCharges is what brings the normal one back.
    if (storedCharges() <= 0) showVideoFace(true);
}

void Player_Controller::showVideoFace(bool video) {
    if (!firebreathButton) return;
    firebreathButton->object().child(kNormalFace).setActive(!video);
    firebreathButton->object().child(kVideoFace).setActive(video);
}

void Player_Controller::UpdatePowerValueUI() {
    if (powerText) powerText->text = toText(firebreathCount);
}

void Player_Controller::Watchvideo(int R) {
    // Set before asking, because WatchDelay reads it once the video's callback has run.
    Reward = R;
    const bool shown = ads::askForVideo(*this, [this] { btnvideoReward(); });
    if (!shown && GamePlay_Handler::instance) GamePlay_Handler::instance->NoVideo->setActive(true);
}

void Player_Controller::btnvideoReward() { run<&Player_Controller::WatchDelay>(); }

Routine Player_Controller::WatchDelay() {
    co_await waitRealSeconds(kVideoRewardRealSeconds);
    if (Reward == kFireChargesReward) FirePowerReward();
}

// Adds to the stored count without an upper limit: 2 charges and a video's 3 make 5.
void Player_Controller::addCharges(int count) {
    firebreathCount = storedCharges() + count;
    prefs().setInt(kChargesKey, firebreathCount);
    UpdatePowerValueUI();
    showVideoFace(false);
}

void Player_Controller::FirePowerReward() { addCharges(kChargesPerVideo); }

// Grants the charge even when there is no AbilityAnim to show.
void Player_Controller::FirePowerBonus() {
    addCharges(1);
    if (AbilityAnim) run<&Player_Controller::turnoffanim>();
}

Routine Player_Controller::turnoffanim() {
    AbilityAnim->setActive(true);
    co_await waitRealSeconds(kBonusShownRealSeconds);
    AbilityAnim->setActive(false);
}

} // namespace brontar
