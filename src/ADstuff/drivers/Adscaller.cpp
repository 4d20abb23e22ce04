// Start-up, interstitials, videos and the return to the foreground.
#include "ADstuff/drivers/Adscaller.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/InternetCK_Handler.h"
#include "ADstuff/MainAdsManagerController.h"
#include "ADstuff/WhileAlive.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "ADstuff/drivers/AppOpenAds.h"
#include "platform/services/Analytics.h"

namespace brontar {
namespace {

/// Failures that the next request would meet again.
constexpr std::array kLastingErrors{AdError::kUnspecified, AdError::kNetworkError, AdError::kActivitiesNotKept,
                                    AdError::kInvalidUnit};

// The flags passed in as `switchedOff` turn a placement off when they are true, the reverse of
// `Check_AD_Int` and `Check_AD_Vd`, which must be true for ads to run. Both switches are read
// before the gate starts, so a placement that is off asks no network for anything.
template <class Gate>
void runPlacement(bool switchedOff, Gate gate) {
    if (!switchedOff && !AdIDs::Ads_Off) attempt(gate);
}

} // namespace

void Adscaller::onWake() {
    instance = this;
    object().keepAcrossScenes();
    world().screen().neverSleeps = true;
    // The first interstitial is measured from this moment too, so a break that comes within
    // `Time_IntAd` seconds of the wake shows nothing unless it is the exit one.
    startDate = use<Device>().now();
    logVerbose("current date is = " + dateText(startDate));
}

void Adscaller::onStart() {
    if (AdIDs::Ads_Off) return;
    // The units are made only once the network reports that it is initialised. Until then
    // `interstitial_` and `video_` are null, which is why `interstitialIsReady` and
    // `ShowRewardedAd` test them before use. With `AdmbOnly` already set, this callback is not
    // registered and both stay null.
    const auto initialised = [this] {
        logInfo("MAX SDK Initialized");
        prepareInterstitials();
        prepareRewardedAds();
    };
    if (!AdIDs::AdmbOnly) network().initialise(AdIDs::ApplovinKey, whileAlive(*this, initialised));
    startAttribution();
}

void Adscaller::startAttribution() {
    logInfo("Starting the attribution service");
    const std::string& key = use<AppSettings>().attribution_key;
    use<Attribution>().prepare(key);
    use<Attribution>().initialise(key, {.logging = true, .remoteConfiguration = true}, initSuccessCallback);
}

void Adscaller::initSuccessCallback(int code) { logInfo("The attribution service started with code " + toText(code)); }

void Adscaller::onAppPause(bool paused) {
    if (paused || !AdIDs::checkopen_ad) return;
    // Closing a full-screen ad brings the game back to the foreground as well.
    // `presentInterstitial` and `ShowRewardedAd` set this flag so that such a return is not
    // greeted with another ad. Reading it also clears it, so one return is skipped and the next
    // one counts again.
    if (std::exchange(AdIDs::Check_FocusAd, false)) return;

    logInfo("pauseStatus2 =" + toText(paused));
    auto& direct = AppOpenAdManagerAdMob::Instance(world());
    auto& mediated = AppOpenAdManager::Instance(world());
    // A return shows an ad that is already loaded or starts a load, not both, so an ad loaded here
    // waits for a later return. The direct network has the first say, and the mediated one is
    // consulted only while `AdmbOnly` is false.
    if (direct.IsAdAvailable()) direct.ShowAdIfAvailable();
    else if (AdIDs::AdmbOnly) direct.LoadAd();
    else if (mediated.IsAdAvailable()) mediated.ShowAdIfAvailable();
    else mediated.LoadAd();
}

// Interstitials.

void Adscaller::on_levelselection() {
    runPlacement(AdIDs::checkFull_LevelMain, [this] { ShowInterstitial(); });
}

void Adscaller::on_GP_AD() {
    runPlacement(AdIDs::checkFull_GP, [this] { ShowInterstitial(); });
}

void Adscaller::on_pause_AD() {
    runPlacement(AdIDs::checkFull_Pause, [this] { ShowInterstitial(); });
}

void Adscaller::on_fail_sucess_commercial_AD() {
    runPlacement(AdIDs::checkFull_SuccessFail, [this] { ShowInterstitial(); });
}

void Adscaller::on_exit_AD() {
    runPlacement(AdIDs::checkFull_Exit, [this] { ShowExitInterstitial(); });
}

// The readiness test comes before the spacing test, so a break that falls too early still starts a
// load when no interstitial is waiting.
void Adscaller::ShowInterstitial() {
    if (!interstitialIsReady()) return;
    logVerbose("GetDaysPassed =" + toText(GetDaysPassed()) + "Time_IntAd =" + toText(AdIDs::Time_IntAd));
    // The comparison is strict and the seconds are cut to whole ones. With `Time_IntAd` at 30, a
    // break after 30.9 seconds gives 30 and is refused, and one after 31 seconds goes through.
    if (GetDaysPassed() <= float(AdIDs::Time_IntAd)) return;
    // Set before the call because `presentInterstitial` compares it with `Time_OpnAd`. The exit
    // break does not set it, so there the time of the previous spaced interstitial is used.
    CurrentInterval = int(clock().exactRealTime());
    presentInterstitial();
}

void Adscaller::ShowExitInterstitial() {
    if (interstitialIsReady()) presentInterstitial();
}

// More than a query: when nothing is ready it asks the network in charge for an interstitial and
// hands the break to `show_My_InsterAd`, so callers have nothing left to do on false. The offline
// check stands last in the condition and is not reached while ads are off.
bool Adscaller::interstitialIsReady() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Int || InternetCK_Handler::instance->stopIfOffline()) return false;
    if (AdIDs::AdmbOnly) {
        if (AdmobMedAdscaller::Instance->checkisinterstitial) return true;
        AdmobMedAdscaller::Instance->RequestInterstitial_MN();
    } else if (interstitial_) {
        if (interstitial_->ready()) return true;
        // An interstitial whose load failed for a passing reason is not asked for again by
        // `onInterstitialLoadFailed`. This load at the next break is the retry.
        interstitial_->load(AdIDs::InterstitialAdUnitId);
    }
    MainAdsManagerController::instance->show_My_InsterAd();
    return false;
}

void Adscaller::presentInterstitial() {
    // Decides whether the return from this interstitial may show an app-open ad. With `Time_OpnAd`
    // at 60 and `Num_OpnAd` at 2, an interstitial at 50 seconds sets the flag and blocks it. Those
    // at 100 and 150 seconds raise the count to 1 and 2 and allow it, and one at 200 seconds
    // blocks it again.
    if (CurrentInterval > AdIDs::Time_OpnAd && temcountapopn < AdIDs::Num_OpnAd) {
        ++temcountapopn;
    } else {
        AdIDs::Check_FocusAd = true;
        if (!AdIDs::AdmbOnly) logVerbose("elseCheck_FocusAd = true");
    }
    if (AdIDs::AdmbOnly) return AdmobMedAdscaller::Instance->show_AdmobInsterstitial_MNF();
    // Covers the mediated network alone, since the direct driver answers for its own in
    // `interstitialOnScreen`. It is cleared by `loadNext`, on closing or on failing to open.
    interstitialShowing_ = true;
    interstitial_->show();
}

float Adscaller::GetDaysPassed() const {
    return float(std::chrono::duration_cast<std::chrono::seconds>(use<Device>().now() - startDate).count());
}

void Adscaller::prepareInterstitials() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Int || AdIDs::AdmbOnly) return;
    // Both flags must be cleared before the load, because `LoadInterstitial` returns at once while
    // `isAdloading_inster` is true.
    const auto loadNext = [this] {
        isAdloading_inster = interstitialShowing_ = false;
        LoadInterstitial();
    };
    AdEvents events;
    events.loaded = [this] {
        isAdloading_inster = false;
        logVerbose("MaxInterstitial loaded");
    };
    events.loadFailed = [this](const AdError& error) { onInterstitialLoadFailed(error); };
    events.openFailed = [loadNext](const AdError&) {
        logVerbose("MaxInterstitial failed to display with error code");
        loadNext();
    };
    events.closed = [this, loadNext] {
        logVerbose("MaxInterstitial dismissed");
        // Restarts the spacing at the close, so the time spent watching the ad does not count
        // towards the next one.
        startDate = use<Device>().now();
        loadNext();
    };
    events.paid = [this](const AdPayment& payment) {
        logVerbose("MaxInterstitial revenue paid");
        reportRevenue(payment);
    };
    interstitial_ = network().createFullScreen(AdFormat::Interstitial, std::move(events));
    LoadInterstitial();
}

void Adscaller::LoadInterstitial() {
    // The exchange stands last so that the loading flag is raised only when a load really follows.
    // If an earlier test stops the call, the flag keeps its value and a later call can still load.
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Int || std::exchange(isAdloading_inster, true)) return;
    interstitial_->load(AdIDs::InterstitialAdUnitId);
}

void Adscaller::onInterstitialLoadFailed(const AdError& error) {
    isAdloading_inster = false;
    logVerbose("MaxInterstitial failed to load with error code");
    if (std::ranges::find(kLastingErrors, error.code) == kLastingErrors.end())
        return logInfo("Other error: " + error.name());

    // From here on breaks, videos and app-open loads go to the direct network, and nothing in this
    // class sets the flag back. Both formats are requested at once because the direct driver may
    // have nothing loaded yet. Errors outside the list leave the mediated network in charge.
    AdIDs::AdmbOnly = true;
    AdmobMedAdscaller::Instance->RequestInterstitial_MN();
    AdmobMedAdscaller::Instance->RequestVideo();
    logInfo("❌ Network related error detected");
}

// Videos.

bool Adscaller::ShowRewardedAd() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd) return false;
    if (AdIDs::AdmbOnly) {
        if (!AdmobMedAdscaller::Instance->show_AdmobVideo()) {
            AdmobMedAdscaller::Instance->RequestVideo();
            return false;
        }
    } else {
        if (!video_) return false;
        // A failed load only clears its flag in `loadFailed`, so the player's next request for a
        // video is what starts another. This one is answered with false.
        if (!video_->ready()) {
            video_->load(AdIDs::RewardedAdUnitId);
            return false;
        }
        // The banner makes way for the video and is shown again by the `closed` handler.
        if (checkisbanner) hide_smartbanner();
        videoShowing_ = true;
        video_->show();
    }
    // Reached only after a video was told to show, on either network, so a refused request does
    // not use up the app-open ad of the next return.
    AdIDs::Check_FocusAd = true;
    return true;
}

bool Adscaller::videoOnScreen() const { return videoShowing_ || AdmobMedAdscaller::Instance->videoOnScreen(); }

bool Adscaller::interstitialOnScreen() const {
    return interstitialShowing_ || AdmobMedAdscaller::Instance->interstitialOnScreen();
}

void Adscaller::prepareRewardedAds() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd || AdIDs::AdmbOnly) return;
    const auto loadNext = [this] {
        isAdloading_vd = videoShowing_ = false;
        LoadRewardedAd();
    };
    AdEvents events;
    events.loaded = [this] {
        isAdloading_vd = false;
        logVerbose("MaxRewarded ad loaded");
    };
    events.loadFailed = [this](const AdError& error) {
        isAdloading_vd = false;
        logVerbose("MaxRewarded ad failed to load with error code: " + error.name());
    };
    events.openFailed = [loadNext](const AdError& error) {
        logVerbose("MaxRewarded ad failed to display with error code: " + error.name());
        loadNext();
    };
    events.opened = [] { logVerbose("MaxRewarded ad displayed"); };
    events.clicked = [] { logVerbose("MaxRewarded ad clicked"); };
    // Only a log line, since the reward is given in the `paid` handler below. Giving it here as
    // well could reward one video twice.
    events.rewarded = [] { logVerbose("MaxRewarded ad received reward"); };
    events.closed = [this, loadNext] {
        logVerbose("MaxRewarded ad dismissed");
        show_smartbanner();
        loadNext();
    };
    // The player is paid when we are, so also for a video closed early.
    events.paid = [this](const AdPayment& payment) {
        MainAdsManagerController::instance->give_Reward();
        isAdloading_vd = false;
        logVerbose("MaxRewarded ad revenue paid");
        reportRevenue(payment);
    };
    video_ = network().createFullScreen(AdFormat::Rewarded, std::move(events));
    LoadRewardedAd();
}

void Adscaller::LoadRewardedAd() {
    // The same guard as in `LoadInterstitial`: a second call during a load does nothing, and the
    // flag has to be cleared by a handler before the next load.
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd || std::exchange(isAdloading_vd, true)) return;
    video_->load(AdIDs::RewardedAdUnitId);
}

} // namespace brontar
