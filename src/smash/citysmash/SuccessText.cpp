/*
 * Draws the time reward once, reads the level's cash again on each frame, and writes their sum to
 * two texts through a call that schedules itself anew. Doubling ends that cycle and then works
 * from the text on show, so the text itself holds the value to double.
 */
#include "smash/citysmash/SuccessText.h"

#include "frame/Globalscript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/GamePlay_Handler.h"

namespace brontar {
namespace {

constexpr int kLeastTimeReward = 100;
constexpr int kMostTimeReward = 199;
constexpr int kDoublingReward = 1;
constexpr float kVideoRewardRealSeconds = 0.5f;

} // namespace

void SuccessText::onStart() {
    UpdateTimeReward();
    // The panel opens with time stopped, so the first total has to hold the level's cash already.
    UpdateRadiationReward();
    UpdateTotalEarn();
}

void SuccessText::UpdateTimeReward() {
    timereward = random().between(kLeastTimeReward, kMostTimeReward);
    TimeReawardTxt->text = toText(timereward);
}

void SuccessText::UpdateRadiationReward() {
    // Cash of 12.7 counts as 12, in the total too.
    currentscore = int(std::floor(Globalscript::currentscore));
    RadiationRewardTxt->text = toText(currentscore);
}

void SuccessText::UpdateTotalEarn() {
    TotalEarnTxt->text = Reward2X->text = toText(timereward + currentscore);
    callAfter<&SuccessText::UpdateTotalEarn>(GamePlay_Handler::kCashRefreshSeconds);
}

void SuccessText::CashDoubleSP() {
    // Otherwise the next refresh would write the plain total back over the doubled one.
    cancelCalls();
    GamePlay_Handler::instance->CoinAnim->setActive(true);
    run<&SuccessText::AfterReward2X>();
}

Routine SuccessText::AfterReward2X() {
    co_await waitRealSeconds(GamePlay_Handler::kCoinAnimSeconds);
    logInfo("totalearn" + TotalEarnTxt->text);
    Rewardbtn->getInChildren<ui::Button>()->interactable = false;
    GamePlay_Handler::instance->CoinAnim->setActive(false);
    // A total of 150 becomes 300, and text that is no number counts as 0. The `2LL` keeps the
    // product from being worked out in `int`.
    TotalEarnTxt->text = toText(2LL * parseInt(TotalEarnTxt->text).value_or(0));
}

// `Reward` is read after the wait, so a value that `Watchvideo` sets during that half second still
// decides; only 1 doubles.
Routine SuccessText::WatchDelay() {
    co_await waitRealSeconds(kVideoRewardRealSeconds);
    if (Reward == kDoublingReward) CashDoubleSP();
}

void SuccessText::WatchvideoObjects() {
    CashDoubleSP();
    logInfo("VedioReward0");
}

} // namespace brontar
