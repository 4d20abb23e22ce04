// The lines of the win panel: a time reward, the level's cash and their total. They are for show, and book nothing.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

namespace ui {
class Text;
}

class SuccessText : public Component {
public:
    Ref<ui::Text> TimeReawardTxt;
    Ref<ui::Text> RadiationRewardTxt;
    Ref<ui::Text> TotalEarnTxt;
    Ref<ui::Text> Reward2X;
    /// Holds the double button.
    Ref<Object> Rewardbtn;

    void UpdateTimeReward();
    void UpdateRadiationReward();
    /// Goes on refreshing the total for as long as time runs.
    void UpdateTotalEarn();
    /// Doubles the total shown, after the coin animation.
    void CashDoubleSP();

    void Watchvideo(int R) { Reward = R; }
    void Watchvideo2X() { logInfo("WatchVedio"); }
    /// Two handlers for a finished video.
    void btnvideoReward() { run<&SuccessText::WatchDelay>(); }
    void WatchvideoObjects();

    void onStart() override;
    void onFrame() override { UpdateRadiationReward(); }

private:
    Routine WatchDelay();
    Routine AfterReward2X();

    int timereward = 0;
    int currentscore = 0;
    int Reward = 0;
};

} // namespace brontar
