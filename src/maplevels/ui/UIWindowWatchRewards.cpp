/*
 * Runs the offer from question to close through two fields that `onFrame` watches. The reward
 * callback grants and saves the charge, then starts `continueDelay`; the closing callback merely
 * sets `shouldHide` and leaves the hiding to `onFrame`.
 */
#include "maplevels/ui/UIWindowWatchRewards.h"

#include "ADstuff/Ads.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIIngamesControllers.h"

namespace brontar::maplevels {

void UIWindowWatchRewards::InitUI() {
    askUI->setActive(true);
    continueUI->setActive(false);
    shouldHide = false;
    continueDelay = 0;
}

void UIWindowWatchRewards::onFrame() {
    // The test before the subtraction makes the countdown end once: at zero or below it is idle,
    // and the continue part is not switched on again.
    if (continueDelay > 0 && (continueDelay -= Clock::kStepSeconds) <= 0) {
        continueUI->setActive(true);
        logInfo("Activating continue UI");
    }
    if (!shouldHide) return;
    logInfo("Hiding continue UI for rewarded video");
    Hide();
    // Puts the offer back for the next showing and clears `shouldHide`, without which the window
    // would hide again in the next frame.
    InitUI();
    if (ads::videosAreSwitchedOff()) UIIngamesControllers::instance->windowNoVideo->Show();
}

void UIWindowWatchRewards::OnWatchClick() {
    askUI->setActive(false);
    continueUI->setActive(false);
    run(ads::watchVideo(
        *this, [this] { OnRewardedVideoPlusFirebreath(); }, [this](bool paid) { OnRewardedVideoClosed(paid); }));
}

void UIWindowWatchRewards::OnContinue() {
    Quaddle::GamesManager::gm->pauseMode = false;
    Hide();
    InitUI();
}

void UIWindowWatchRewards::OnRewardedVideoPlusFirebreath() {
    logInfo("Firebreath +1");
    ++saved().firebreathCount;
    saved().Save();
    PlayerCollidersScripts::instance->OnRewardedVideoFinished();
    continueDelay = continueDelaySec;
}

void UIWindowWatchRewards::OnRewardedVideoClosed(bool) { shouldHide = true; }

} // namespace brontar::maplevels
