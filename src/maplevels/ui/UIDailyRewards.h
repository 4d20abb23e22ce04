// The window that lists the week's rewards and pays the current day's.
#pragma once

#include "maplevels/ui/UIBaseWindows.h"
#include "platform/core/Color.h"

namespace brontar::maplevels {

class UIMapScreens;

class UIDailyRewards : public UIBaseWindows {
public:
    enum class DailyRewardsType { none, rad };
    struct DailyRewardsStruct {
        DailyRewardsType rewardType;
        int rewardValue;
    };
    static const std::array<DailyRewardsStruct, 7> dailyRewards;

    Ref<UIMapScreens> _uiMapScreen;
    /// The parent of the days' widgets.
    Ref<Object> rewardsContainer;

    void RefreshWidgets();
    void OnCollectPressed();

    void onStart() override { RefreshWidgets(); }

private:
    DailyRewardsStruct currentReward = dailyRewards[0];
};

class UIDailyRewardsWidgets : public Component {
public:
    /// From 0.
    int day = 0;
    /// The frames of the current day and of the others.
    Ref<Object> frame_ac, frame_in;
    Color colorTaken, colorCurrent, colorNext;
    Ref<ui::Text> dayText, valueText;
    Ref<Object> checkMark;

    void refresh(int today);
};

} // namespace brontar::maplevels
