// The runner's claim panel: a cash reward, taken directly or after a video, and then the next level.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class CompleteLevel : public Component {
public:
    /// The one value of `Watchvideo` that pays.
    static constexpr int kClaimReward = 1;

    /// The offer; after the claim, the new total.
    int randomscore = 0;
    /// Added to the offer; after the claim, that and the cash there was before.
    int score = 0;
    Ref<ui::Text> claimbtntext, scorebartext;
    Ref<ui::Button> claimbtn;
    Ref<Object> coinanim, mainpanel, modeunlockpanel;
    int Reward = 0;

    /// Pays once, however often it is called.
    void onclickclaim();
    void Watchvideo(int R);
    void btnvideoReward() { run<&CompleteLevel::WatchDelay>(); }
    void nextButtonClick();
    void homebtnclick();

    void onStart() override;

private:
    Routine payOut();
    Routine WatchDelay();

    bool claimed_ = false;
};

/// Marks the level's place in its group of five.
class LevelSlider : public Component {
public:
    static constexpr int kGroupSize = 5;
    /// By the level's remainder, so the group's last level is entry 0.
    std::vector<Ref<Object>> redidicators;

    void onStart() override;
};

} // namespace brontar
