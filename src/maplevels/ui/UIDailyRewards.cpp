/*
 * Draws the days of the reward table and pays out the current one. RefreshWidgets sets the current
 * reward from the saved count of claims. A press adds that amount to the coins, has the controller
 * record the claim, and closes the window.
 */
#include "maplevels/ui/UIDailyRewards.h"

#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/DailyRewardsController.h"
#include "maplevels/ui/UIMapScreens.h"
#include "platform/ui/Text.h"

namespace brontar::maplevels {

constexpr auto kRads = UIDailyRewards::DailyRewardsType::rad;
const std::array<UIDailyRewards::DailyRewardsStruct, 7> UIDailyRewards::dailyRewards{
    {{kRads, 50}, {kRads, 200}, {kRads, 200}, {kRads, 500}, {kRads, 200}, {kRads, 200}, {kRads, 1500}}};

void UIDailyRewards::RefreshWidgets() {
    int& today = saved().dailyReward.daysRewarded;
    // After the seventh claim the count is 7, one past the last index, so the table begins again.
    // As `today` is a reference, this resets the saved count itself.
    if (today >= std::ssize(dailyRewards)) today = 0;
    currentReward = dailyRewards.at(std::size_t(today));
    for (const auto& widget : rewardsContainer->allInChildren<UIDailyRewardsWidgets>()) widget->refresh(today);
}

void UIDailyRewards::OnCollectPressed() {
    // The coins go in before DailyRewardCollect, whose save then writes them together with the
    // claim.
    saved().coinCount += currentReward.rewardValue;
    _uiMapScreen->UpdateCash();
    _uiMapScreen->windowInfo->ShowInfo("Added +" + toText(currentReward.rewardValue) + " rads");
    DailyRewardsController::instance->DailyRewardCollect();
    Hide();
}

void UIDailyRewardsWidgets::refresh(int today) {
    // With today at 3, days 0 to 2 are checked off and hide their values, while day 3, labelled
    // "Day 4", gets the current frame.
    const bool taken = day < today;
    frame_ac->setActive(day == today);
    frame_in->setActive(day != today);
    checkMark->setActive(taken);
    dayText->text = "Day " + toText(day + 1);
    dayText->color = taken ? colorTaken : day == today ? colorCurrent : colorNext;
    valueText->text = toText(UIDailyRewards::dailyRewards.at(std::size_t(day)).rewardValue);
    valueText->object().setActive(!taken);
}

} // namespace brontar::maplevels
