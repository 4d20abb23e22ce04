// The window that opens a lootbox, at once or after a video. It pays one of two rewards, drawn when it is shown.
#pragma once

#include "maplevels/ChestAssets/Lootbox.h"
#include "maplevels/ui/UIBaseWindows.h"

namespace brontar::maplevels {

class UIIngameOpenLootbox : public UIBaseWindows {
public:
    static constexpr int kRadiationReward = 300, kFirebreathReward = 2;

    /// One line of the list of contents.
    struct LootboxUIEntity {
        BonusType bonusType;
        Ref<Object> ui;
        int count = 0;
        const LootboxItem* item = nullptr;
        Ref<brontar::ui::Text> text;

        void ResolveText();
        /// Shows "c/maxCount", or `c` alone when that is the most or there is no most.
        void SetCount(int c, int maxCount);
    };

    /// The offer, and what takes its place after a video that earned nothing.
    Ref<Object> askUI, continueUI;
    /// The two parts of the offer.
    Ref<Object> askWatchUI, askCollectUI;
    std::vector<LootboxUIEntity> rewardUI;
    LootboxPtr lootbox;

    /// Asks for the video.
    void OnWatchClick();
    void OnRewardedVideoFinished() { displayCollectUI = true; }
    void OnRewardedVideoClosed() { shouldHide = true; }
    /// Both pay.
    void OnCollect();
    void OnRewardedClick() { OnCollect(); }
    void OnClose() { Hide(); }

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    void ResetUI();
    void ApplyRewards();
    void UpdateUI();

    bool shouldHide = false, displayCollectUI = false;
    /// 0 for radiation, 1 for fire breath.
    int Num = 0;
};

} // namespace brontar::maplevels
