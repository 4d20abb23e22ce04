/*
 * Wraps the ads layer's request in a routine that waits until the video is off the screen, then
 * reports whether it paid.
 */
#include "maplevels/Videos.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/MainAdsManagerController.h"

namespace brontar::maplevels {

Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool)> onClosed) {
    // The reward may come just after the video has closed.
    constexpr float kLateRewardSeconds = 0.25f;
    // Shared with the callback, so the flag still exists if the reward comes after this routine
    // has ended.
    const auto rewarded = std::make_shared<bool>(false);
    const auto pay = [rewarded, onReward] {
        *rewarded = true;
        onReward();
    };
    if (ads::askForVideo(owner, pay)) {
        while (ads::videoOnScreen()) co_await waitFrame();
        if (!*rewarded) co_await waitRealSeconds(kLateRewardSeconds);
    }
    onClosed(*rewarded);
}

bool videosAreSwitchedOff() { return !MainAdsManagerController::instance || AdIDs::Ads_Off || !AdIDs::Check_AD_Vd; }

} // namespace brontar::maplevels
