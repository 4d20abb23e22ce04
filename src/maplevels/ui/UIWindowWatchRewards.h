// The window that offers a charge of fire breath for a video.
#pragma once

#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

class UIWindowWatchRewards : public UIBaseWindows {
public:
    /// The offer, and what follows the reward.
    Ref<Object> askUI, continueUI;

    void InitUI();
    /// Asks for the video.
    void OnWatchClick();
    void OnContinue();
    void OnRewardedVideoPlusFirebreath();
    void OnRewardedVideoClosed(bool isFinished);

    void onStart() override { InitUI(); }
    void onFrame() override;

private:
    static constexpr float continueDelaySec = 0.5f;

    bool shouldHide = false;
    /// Falls by a physics step's length in every frame, since time itself stands still.
    float continueDelay = 0;
};

} // namespace brontar::maplevels
