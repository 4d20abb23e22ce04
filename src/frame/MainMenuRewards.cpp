// The menu's gates and rewarded offers.
#include "frame/MainMenuController.h"

#include "ADstuff/Ads.h"
#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <limits>

namespace brontar {
namespace {

/// Presses of city smash's video button.
constexpr const char* kUnlockModeKey = "UnlockMode";
constexpr const char* kMode2Key = "Mode2";

constexpr float kNoVideoSeconds = 1;
constexpr float kRewardDelaySeconds = 0.5f;
// The cash is paid when the shower ends, so with the delay before it the payment comes about 3 s
// after the reward is granted.
constexpr float kCoinShowerSeconds = 2.5f;
constexpr float kLevelUnlockDelaySeconds = 0.6f;

/// Gives the new value, which stops at `most`.
int raise(Preferences& prefs, const char* key, int amount, int most = std::numeric_limits<int>::max()) {
    // The cap is applied before the addition, so the sum cannot overflow. At 49 with a limit of
    // 49, raising by 1 gives min(49, 48) + 1 = 49.
    const int value = std::min(prefs.getInt(key, 0), most - amount) + amount;
    prefs.setInt(key, value);
    return value;
}

} // namespace

void MainMenuController::showGates() {
    const int watched = prefs().getInt(keys::kWatched, 0);
    // Levels must not be empty, or the upper bound would fall below the lower one. Indices start
    // at 0, so a stored 4 opens five levels and offers the video on index 5.
    const int unlocked = std::clamp(prefs().getInt(keys::kUnlockLevel, 0), 0, int(Levels.size()) - 1);
    watchVideoText->text = toText(watched);
    // The video button lies under the lock, so the count cannot pass the number once the lock is gone.
    if (watched == kVideosForMonsterMap || unlocked >= kCityLevelsForMonsterMap) Mode2Lock->setActive(false);
    showCitySmashGate();
    offerLevelVideo(unlocked + 1);
    for (int index = 0; index <= unlocked; ++index) openLevel(index);
}

// Opens the gate but does not shut it, so it can run on waking and again after a press. One press
// reads "1 / 2"; at two the start button replaces the count and the video button.
void MainMenuController::showCitySmashGate() {
    const int presses = prefs().getInt(kUnlockModeKey, 0);
    txt->text = toText(presses) + " / " + toText(kPressesForCitySmash);
    if (presses < kPressesForCitySmash) return;
    txt->object().setActive(false);
    videoad->setActive(false);
    Mode_Starbtn->setActive(true);
}

void MainMenuController::openLevel(int index) {
    const Object& level = *Levels.at(std::size_t(index));
    level.get<ui::Button>()->interactable = true;
    level.child(kLockChild).setActive(false);
}

void MainMenuController::offerLevelVideo(int index) {
    // The cast turns a negative index into a huge one, so one test covers both ends. Past the last
    // level there is nothing to offer.
    if (std::size_t(index) < LevelsWatchVideo.size()) LevelsWatchVideo[std::size_t(index)]->setActive(true);
}

// The texts do not follow the preference, so this has to run after the score is stored.
void MainMenuController::showCash() {
    CashText->text = MMText->text = LsText->text = toText(prefs().getInt(keys::kScore, 0));
}

// On false the caller decides what follows: Watchvideo grants the reward anyway, while the level
// and monster map offers show the notice.
bool MainMenuController::showVideo(void (MainMenuController::*onReward)()) {
    return ads::askForVideo(*this, [this, onReward] { (this->*onReward)(); });
}

void MainMenuController::showNoVideo() {
    NoVideo->setActive(true);
    // Otherwise the hide left from an earlier press would cut the new notice short: after presses
    // at 0 and 0.7 s it would vanish at 1 s, not 1.7 s.
    cancelCall<&MainMenuController::offNoAd>();
    callAfter<&MainMenuController::offNoAd>(kNoVideoSeconds);
}

void MainMenuController::offNoAd() { NoVideo->setActive(false); }

// City smash.

void MainMenuController::UnlockModeBtn() {
    // Further presses are not counted, so the text does not run past "2 / 2".
    if (prefs().getInt(kUnlockModeKey, 0) < kPressesForCitySmash) {
        showVideo(&MainMenuController::btnvideoReward);
        raise(prefs(), kUnlockModeKey, 1);
        prefs().save();
    }
    showCitySmashGate();
}

void MainMenuController::WatchLevelVideo() {
    if (!showVideo(&MainMenuController::offObjectWV)) showNoVideo();
}

void MainMenuController::offObjectWV() { run(unlockCurrentLevel()); }

Routine MainMenuController::unlockCurrentLevel() {
    // Copied before the wait, because another offer may change Current during the 0.6 s.
    const int index = Current;
    co_await waitSeconds(kLevelUnlockDelaySeconds);
    openLevel(index);
    offerLevelVideo(index + 1);
    // Goes up by one, not to index, and so relies on Current being the level after the highest
    // unlocked. From a stored 4 with Current at 5, this opens 5, offers 6 and stores 5.
    raise(prefs(), keys::kUnlockLevel, 1, int(Levels.size()) - 1);
}

// The monster map.

void MainMenuController::CompainDoubleRV() {
    if (!showVideo(&MainMenuController::DoubleRV)) showNoVideo();
}

void MainMenuController::DoubleRV() {
    const int watched = raise(prefs(), keys::kWatched, 1);
    watchVideoText->text = toText(watched);
    if (watched == kVideosForMonsterMap) Mode2Lock->setActive(false);
}

void MainMenuController::modeUnlocked() {
    Mode2Lock->setActive(false);
    prefs().setInt(kMode2Key, 1);
}

// Cash.

void MainMenuController::Watchvideo(int R) {
    // Set before the video is asked for, because WatchDelay reads it afterwards to decide whether
    // to pay.
    Reward = R;
    if (!showVideo(&MainMenuController::btnvideoReward)) btnvideoReward();
}

void MainMenuController::Watchvideo250() {
    ButtonClick();
    logInfo("WatchVedio");
}

void MainMenuController::btnvideoReward() { run<&MainMenuController::WatchDelay>(); }

Routine MainMenuController::WatchDelay() {
    co_await waitSeconds(kRewardDelaySeconds);
    if (Reward == kCashReward) CashDoubleSP();
}

// Pays whatever Reward holds, unlike btnvideoReward.
void MainMenuController::WatchvideoObjects() {
    CashDoubleSP();
    logInfo("VedioReward0");
}

void MainMenuController::CashDoubleSP() {
    CoinAnim->setActive(true);
    callAfter<&MainMenuController::AfterRewardCash>(kCoinShowerSeconds);
}

void MainMenuController::AfterRewardCash() {
    CoinAnim->setActive(false);
    raise(prefs(), keys::kScore, kRewardCash);
    showCash();
}

} // namespace brontar
