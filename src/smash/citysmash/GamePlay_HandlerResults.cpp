// The win, the panels' bonus buttons and the ways out of a level.
#include "smash/citysmash/GamePlay_Handler.h"

#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/LoadingManager.h"
#include "frame/SharedKeys.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr int kLargeBonus = 250;
constexpr int kSmallBonus = 100;
constexpr int kLastLevelIndex = kCityLevelCount - 1;

} // namespace

void GamePlay_Handler::Complete() {
    // Also tells a resume count that is still running not to bring the display back.
    won_ = true;
    ClearUI();
    // Every win books all the cash of this run so far, not only this level's.
    Globalscript::Score += Globalscript::currentscore;
    prefs().addInt(keys::kScore, static_cast<long long>(Globalscript::Score));
    object().get<SoundSource>()->playOnce(winningSound);
    CompletePanel->setActive(true);
    // From here the panel's routines have to wait in real seconds, as scaled time stands still.
    clock().setTimeScale(0);
}

void GamePlay_Handler::leaveFor(const std::string& scene, int adIndex) {
    AudioClipManager::playIfPresent("Click");
    run(LoadingManager::Instance(world()).LoadYourAsyncScene(scene, adIndex));
}

void GamePlay_Handler::Restart() {
    leaveFor(scenes().current().name(), LoadingManager::kRestart);
    // The cash earned in this attempt is dropped in favour of start_gameScore.
    Globalscript::currentscore = float(start_gameScore);
}

void GamePlay_Handler::Btn_Main() {
    Globalscript::Fromotherscene = true;
    leaveFor("MainScene", LoadingManager::kBreakAd);
}

void GamePlay_Handler::Btn_Next() {
    CompletePanel->setActive(false);
    // After the last level, play goes back to level 1 through the main scene, with the unlock mark
    // set to the last index.
    if (Globalscript::currentlevel >= kCityLevelCount) {
        Globalscript::currentlevel = 1;
        prefs().setInt(keys::kUnlockLevel, kLastLevelIndex);
        leaveFor("MainScene", LoadingManager::kBreakAd);
        return;
    }
    // A replayed level unlocks one more too.
    const int unlocked = std::clamp(prefs().getInt(keys::kUnlockLevel, 0), 0, kLastLevelIndex - 1);
    prefs().setInt(keys::kUnlockLevel, unlocked + 1);
    // Must change as part of leaving, because the next level's onStart picks its targets by this
    // number.
    ++Globalscript::currentlevel;
    leaveFor("GamePlay2", LoadingManager::kNextLevel);
}

void GamePlay_Handler::CashDoubleSP() {
    CoinAnim->setActive(true);
    run<&GamePlay_Handler::AfterRewardCash>();
}

// The fail panel stops time, so the coins are counted in real time, and onto the fail panel's own label.
void GamePlay_Handler::CashDoubleFP() {
    CoinAnim->setActive(true);
    run<&GamePlay_Handler::AfterRewardFP>();
}

Routine GamePlay_Handler::AfterRewardFP() {
    co_await waitRealSeconds(kCoinAnimSeconds);
    AfterRewardCashFP();
}

void GamePlay_Handler::CashDoublePP() {
    CoinAnim->setActive(true);
    run<&GamePlay_Handler::AfterRewardPPanel>();
}

void GamePlay_Handler::CashDoubleFaill() {
    CoinAnim->setActive(true);
    run<&GamePlay_Handler::AfterRewardFailPanel>();
}

Routine GamePlay_Handler::AfterRewardCash() {
    // Stops the cash refresh, which would otherwise put the booked cash back over the bonus.
    cancelCalls();
    co_await waitRealSeconds(kCoinAnimSeconds);
    showBonus(kLargeBonus, CashTextSS);
}

// Can be called directly too, so it cancels the refresh itself and does not rely on AfterRewardFP,
// which only adds the wait for the coins.
void GamePlay_Handler::AfterRewardCashFP() {
    cancelCalls();
    showBonus(kLargeBonus, CashFP);
}

// Takes its references by value, because the routine goes on after the call that started it has
// returned.
Routine GamePlay_Handler::payPanelBonus(Ref<Object> button, Ref<ui::Text> label) {
    cancelCalls();
    // Disabled before the wait, so a second press while the coins play cannot start another bonus.
    // Nothing here enables it again.
    button->get<ui::Button>()->interactable = false;
    co_await waitRealSeconds(kCoinAnimSeconds);
    showBonus(kSmallBonus, label);
}

void GamePlay_Handler::showBonus(int amount, const Ref<ui::Text>& label) {
    CoinAnim->setActive(false);
    // Raises only the figure on display: 320 with the large bonus shows 570, while the run's cash
    // in Globalscript stays at 320.
    currentscore += float(amount);
    score = int(std::floor(currentscore));
    // The coins are hidden and the score updated even when the label is unset.
    if (label) label->text = toText(score);
}

} // namespace brontar
