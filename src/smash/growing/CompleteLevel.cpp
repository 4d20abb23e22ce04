/*
 * Runs the claim panel. Starting shows a random offer, and a claim, made directly or half a second
 * after a video, banks it, plays the coins and moves on through `PlayerScale::NextButton`. Both
 * ways end in `onclickclaim`, where `claimed_` lets a single payment through.
 */
#include "smash/growing/CompleteLevel.h"

#include "ADstuff/Ads.h"
#include "frame/Globalscript.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "smash/growing/PlayerScale.h"

namespace brontar {
namespace {
constexpr int kLeastOffer = 500, kMostOffer = 999;
}

void CompleteLevel::onStart() {
    randomscore = random().between(kLeastOffer, kMostOffer);
    claimbtntext->setText(toText(randomscore));
    modeunlockpanel->setActive(false);
    mainpanel->setActive(true);
}

void CompleteLevel::onclickclaim() {
    if (std::exchange(claimed_, true)) return;
    const int offer = randomscore;
    // Each add returns the new total. With 1000 stored, a `score` of 0 and an offer of 600,
    // `score` becomes 1000 and `randomscore` 1600, which `payOut` then shows.
    score = prefs().addInt(kScaleScoreKey, score);
    randomscore = prefs().addInt(kScaleScoreKey, offer);
    run(payOut());
}

Routine CompleteLevel::payOut() {
    claimbtn->interactable = false;
    coinanim->setActive(true);
    co_await waitSeconds(3);
    coinanim->setActive(false);
    scorebartext->setText(toText(randomscore));
    co_await waitSeconds(0.2f);
    nextButtonClick();
}

void CompleteLevel::Watchvideo(int R) {
    if (claimed_) return;
    Reward = R;
    ads::askForVideo(*this, [this] { btnvideoReward(); });
}

Routine CompleteLevel::WatchDelay() {
    co_await waitSeconds(0.5f);
    if (Reward == kClaimReward) onclickclaim();
}

void CompleteLevel::nextButtonClick() { PlayerScale::instance->NextButton(); }
void CompleteLevel::homebtnclick() { leaveRunnerForMenu(world()); }

void LevelSlider::onStart() {
    // Level 7 lights entry 2 and level 5 entry 0.
    redidicators.at(std::size_t(Globalscript::currentlevelScale % kGroupSize))->setActive(true);
}

} // namespace brontar
