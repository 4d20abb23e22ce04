#include "frame/LoadingManager.h"

#include "ADstuff/Ads.h"
#include "frame/ProgressCount.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

// The count has three speeds: up to the ad, up to the overlay, and to its end.
constexpr int kAdPercent = 39, kOverlayPercent = 55, kLastPercent = 99;
constexpr float kFirstStepSeconds = 0.1f, kSecondStepSeconds = 0.13f, kThirdStepSeconds = 0.05f;

void callAdHook(int adIndex) {
    switch (adIndex) {
    case LoadingManager::kNoAd: return logInfo("No ad");
    case LoadingManager::kBreakAd: return ads::askForBreak();
    case LoadingManager::kRestart: return logInfo("Fail,Success");
    case LoadingManager::kNextLevel: return logInfo("Resumead");
    }
}

} // namespace

Routine LoadingManager::LoadYourAsyncScene(std::string scene, int AdIndex) {
    // Only the text counts: the bar stays as the scene left it.
    const ProgressCount count({}, progressText, waitRealSeconds);
    showOverlay(false);
    ShowLoading();
    co_await count.run(0, kAdPercent, kFirstStepSeconds);
    callAdHook(AdIndex);
    showOverlay(false);
    co_await count.run(kAdPercent + 1, kOverlayPercent, kSecondStepSeconds);
    showOverlay(true);
    co_await count.run(kOverlayPercent + 1, kLastPercent, kThirdStepSeconds);
    showOverlay(false);
    if (scenes().loadAsync(scene)->failed) HideLoading();
}

void LoadingManager::ShowLoading() {
    if (canvas) canvas->setActive(true);
}

void LoadingManager::HideLoading() {
    if (canvas) canvas->setActive(false);
}

void LoadingManager::OnSceneLoaded(Scene&, LoadMode mode) {
    // A house ad comes as an additive scene in the middle of the count.
    if (mode == LoadMode::Single) HideLoading();
}

void LoadingManager::onEnable() {
    scenes().sceneLoaded.subscribe(*this, [this](Scene& scene, LoadMode mode) { OnSceneLoaded(scene, mode); });
}

void LoadingManager::onDisable() { scenes().sceneLoaded.unsubscribe(*this); }

void LoadingManager::showOverlay(bool shown) {
    if (interstitial) interstitial->setActive(shown);
}

} // namespace brontar
