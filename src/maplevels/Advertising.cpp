#include "maplevels/Advertising.h"

namespace brontar::maplevels {

void askForBreak() {}

bool askForVideo(Component&, std::function<void()>) { return false; }

Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool)> onClosed) {
    // A video that fails to open never pauses the app.
    constexpr float kLongestOpeningSeconds = 2;
    // The reward may come just after the video has closed.
    constexpr float kLateRewardSeconds = 0.25f;

    const auto rewarded = std::make_shared<bool>(false);
    const auto pay = [rewarded, onReward] {
        *rewarded = true;
        onReward();
    };
    if (askForVideo(owner, pay)) {
        const float giveUpAt = owner.clock().realTime() + kLongestOpeningSeconds;
        while (!owner.world().paused() && !*rewarded && owner.clock().realTime() < giveUpAt) co_await waitFrame();
        while (owner.world().paused()) co_await waitFrame();
        co_await waitRealSeconds(kLateRewardSeconds);
    }
    onClosed(*rewarded);
}

bool videosAreSwitchedOff() { return true; }

void openMoreGamesPage() {}

void openRatingPage() {}

} // namespace brontar::maplevels
