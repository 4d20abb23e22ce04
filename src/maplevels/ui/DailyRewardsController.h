// Allows one daily reward in 24 hours, and counts down to the next.
#pragma once

#include "maplevels/save/RoundTripTime.h"
#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class UIMapScreens;

class DailyRewardsController : public Component {
public:
    static inline Ref<DailyRewardsController> instance;

    Ref<UIMapScreens> _uiMapScreen;
    /// Covers the collect button until the next reward is due.
    Ref<Object> lockImage;
    Ref<ui::Text> cooldownText;
    /// 0 while a reward waits.
    std::int64_t secondsLeft = 0;

    /// Reads the time of the last claim from the save file. One that cannot be read counts as never.
    void CheckRewards();
    void UpdateTime();
    /// Hours and minutes, over the seconds.
    static std::string SecondsToTimeFormat(float seconds);
    /// Shows that a reward is waiting.
    void DailyRewardConfirmed();
    /// Records a claim, and saves.
    void DailyRewardCollect();

    void onWake() override { instance = this; }
    void onStart() override;

private:
    Routine UpdateTimer();
    Moment now() const;

    std::optional<Moment> lastRewardClaimedTime;
};

} // namespace brontar::maplevels
