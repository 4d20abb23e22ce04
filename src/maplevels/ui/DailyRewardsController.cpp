/*
 * Decides from the saved claim time whether a reward is due, and shows either a lock with a
 * countdown or the exclamation mark. A routine started in onStart repeats the check every second.
 * A claim stores the present time, saves, and runs the check again, which brings the lock back.
 */
#include "maplevels/ui/DailyRewardsController.h"

#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIMapScreens.h"
#include "platform/services/Device.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace brontar::maplevels {

constexpr std::chrono::seconds kCooldown = std::chrono::hours(24);

void DailyRewardsController::onStart() {
    CheckRewards();
    run(UpdateTimer());
}

Routine DailyRewardsController::UpdateTimer() {
    for (;;) {
        UpdateTime();
        co_await waitSeconds(1);
    }
}

Moment DailyRewardsController::now() const { return std::chrono::floor<Moment::duration>(use<Device>().now()); }

void DailyRewardsController::CheckRewards() {
    lastRewardClaimedTime = parseRoundTrip(saved().dailyReward.lastRewardClaimedTime);
    UpdateTime();
}

void DailyRewardsController::UpdateTime() {
    if (!lastRewardClaimedTime) return DailyRewardConfirmed();
    // A claim made 1 hour ago leaves 86400 - 3600 = 82800 seconds, shown as 23:00 over 00.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now() - *lastRewardClaimedTime);
    // Taking the absolute value also ends the wait when the clock stands a day or more before the
    // claim.
    if (abs(elapsed) >= kCooldown) return DailyRewardConfirmed();
    secondsLeft = (kCooldown - elapsed).count();
    lockImage->setActive(true);
    cooldownText->text = SecondsToTimeFormat(float(secondsLeft));
}

std::string DailyRewardsController::SecondsToTimeFormat(float seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(int(seconds))};
    return fmt::format("{:02}:{:02}\n{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void DailyRewardsController::DailyRewardConfirmed() {
    secondsLeft = 0;
    lockImage->setActive(false);
    _uiMapScreen->dailyExclamation->Show();
}

void DailyRewardsController::DailyRewardCollect() {
    _uiMapScreen->dailyExclamation->Hide();
    DailyRewardsStruct& daily = saved().dailyReward;
    // CheckRewards reads the claim back from the saved data, so the new time has to be stored
    // first.
    daily.lastRewardClaimedTime = toRoundTrip(now());
    ++daily.daysRewarded;
    ++daily.rewardsInRow;
    saved().Save();
    CheckRewards();
}

} // namespace brontar::maplevels
