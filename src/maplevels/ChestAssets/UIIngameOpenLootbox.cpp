/*
 * Runs the lootbox window from its opening to the payout. Enabling it draws the reward, resets the
 * panels and fills in the lines of contents. The video's callbacks only set flags, which the frame
 * update turns into panels. Collecting pays, hides the window and saves.
 */
#include "maplevels/ChestAssets/UIIngameOpenLootbox.h"

#include "ADstuff/Ads.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/ui/UIIngamesControllers.h"
#include "platform/ui/Text.h"

#include <limits>

namespace brontar::maplevels {

// Passed as the most, it makes SetCount leave out the "/maxCount" part.
constexpr int kNoMost = std::numeric_limits<int>::max();

void UIIngameOpenLootbox::LootboxUIEntity::ResolveText() {
    text = ui->getInChildren<brontar::ui::Text>(true);
    if (!text) logError("The lootbox line " + ui->name + " has no text");
}

void UIIngameOpenLootbox::LootboxUIEntity::SetCount(int c, int maxCount) {
    count = c;
    if (text) text->text = maxCount == kNoMost || maxCount == c ? toText(c) : toText(c) + "/" + toText(maxCount);
}

void UIIngameOpenLootbox::onStart() {
    if (!UIIngamesControllers::instance) logError("The lootbox window has no level display");
}

void UIIngameOpenLootbox::onEnable() {
    // The payout follows this draw and the fixed reward amounts. The counts drawn below for the
    // lines are for display only.
    Num = random().between(0, 1);
    ResetUI();
    for (LootboxUIEntity& line : rewardUI) {
        line.ResolveText();
        // The pointer leads into the items of the box held by `lootbox`, so it is looked up afresh
        // at each opening.
        line.item = lootbox ? lootbox->GetItem(line.bonusType) : nullptr;
        line.ui->setActive(line.item != nullptr);
        if (line.item) line.SetCount(random().between(line.item->minCount, line.item->maxCount), kNoMost);
    }
}

void UIIngameOpenLootbox::ResetUI() {
    shouldHide = false;
    // A collect-only box starts with the flag that an earned video would set, so both end up at
    // the same collect panel.
    displayCollectUI = lootbox && lootbox->lootboxType == LootboxType::CollectOnly;
    askUI->setActive(true);
    continueUI->setActive(false);
    askWatchUI->setActive(!displayCollectUI);
    askCollectUI->setActive(displayCollectUI);
}

void UIIngameOpenLootbox::OnWatchClick() {
    askWatchUI->setActive(false);
    run(ads::watchVideo(
        *this, [this] { OnRewardedVideoFinished(); }, [this](bool) { OnRewardedVideoClosed(); }));
}

void UIIngameOpenLootbox::onFrame() {
    // Until the close callback has run, the panels stay as they are. After it, an earned reward
    // brings the offer back with its collect part, and an unearned one puts continueUI in its
    // place.
    if (!shouldHide) return;
    askUI->setActive(displayCollectUI);
    askCollectUI->setActive(displayCollectUI);
    continueUI->setActive(!displayCollectUI);
}

void UIIngameOpenLootbox::OnCollect() {
    ApplyRewards();
    UpdateUI();
}

void UIIngameOpenLootbox::ApplyRewards() {
    logInfo("Loot Rewardddddssss outerrrrrr");
    if (Num == 0) {
        // The same amount goes to the run's tally and to the saved coins.
        LevelDataClasss::radCollected += kRadiationReward;
        saved().coinCount += kRadiationReward;
        PlayerCollidersScripts::instance->UpdateCoins();
        logInfo("Radiation gottttttttt");
    } else {
        // The fire button shows the new count at its next refresh.
        saved().firebreathCount += kFirebreathReward;
        logInfo("Firebreath gottttttttt");
    }
    Hide();
    saved().Save();
}

void UIIngameOpenLootbox::UpdateUI() {
    for (const LootboxUIEntity& line : rewardUI)
        if (line.item && line.bonusType != BonusType::Radiation && line.bonusType != BonusType::Heart)
            logInfo("Unknown bonus type.");
}

} // namespace brontar::maplevels
