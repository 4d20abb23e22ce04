/*
 * Loads, shows and replaces app-open ads on two networks that stand in for each other. A failed
 * load on the direct network starts one on the mediated network unless `AdmbOnly` is set, and the
 * end of a mediated ad asks the direct network again. The direct manager makes a new ad object for
 * each load and knows by `loadTime` that it is ready, while the mediated one keeps a single object
 * and uses `checking_appopen` to hold back further loads. Both take the black overlay down when an
 * ad closes or fails to open.
 */
#include "ADstuff/drivers/AppOpenAds.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/InternetCK_Handler.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"

#include <fmt/core.h>

namespace brontar {
namespace {

constexpr std::chrono::hours kAdLifetime{4};

// Returns the manager kept in the world, or installs it on the first call. The event handlers hold
// its `this`, so it has to outlive the ads it creates.
template <class Manager>
Manager& managerOf(World& world) {
    Manager* existing = world.tryUse<Manager>();
    return existing ? *existing : world.install<Manager>(world);
}

// Does nothing until the mediated driver has woken, and touches only views that are loaded.
void hideViews() {
    if (!AdIDs::checkopen_ad_B_hide || !Adscaller::instance) return;
    Adscaller& mediated = *Adscaller::instance;
    AdmobMedAdscaller& direct = *AdmobMedAdscaller::Instance;
    if (mediated.checkisbanner) mediated.hide_smartbanner();
    if (direct.checkisbanner1) direct.hide_smartbanner1();
    if (direct.checkisbanner2) direct.hide_smartbanner2();
    if (direct.checkisrectangle1) direct.hide_admob_mediumrectangle1();
    if (mediated.checkisrectangle) mediated.hide_admob_mediumrectangle();
}

} // namespace

// The direct network.

AppOpenAdManagerAdMob& AppOpenAdManagerAdMob::Instance(World& world) { return managerOf<AppOpenAdManagerAdMob>(world); }

bool AppOpenAdManagerAdMob::IsAdAvailable() const {
    // An ad loaded at 10:00 can be shown at 13:59 but no longer at 14:00. Without a load time
    // there is no ad to show, even if `ad` is set, because it is still loading.
    return loadTime && world_.use<Device>().now() - *loadTime < kAdLifetime;
}

void AppOpenAdManagerAdMob::LoadAd() {
    logVerbose("AdmobAppOpenAd LoadStart");
    // An ad with a load time that is not on screen is thrown away and loaded afresh. One still
    // loading has no load time and one on screen is spared, so both keep `ad` set and end the call
    // at the next line.
    if (loadTime && !isShowingAd) dropAd();
    if (ad || AdIDs::Ads_Off || !AdIDs::checkopen_ad1) return;
    ad = world_.use<AdNetworks>().direct.createFullScreen(AdFormat::AppOpen, events());
    ad->load(AdIDs::AppOpen1, AdIDs::checkappopen_ornt ? Orientation::Landscape : Orientation::Portrait);
}

void AppOpenAdManagerAdMob::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd || AdIDs::Ads_Off || !AdIDs::checkopen_ad1) return;
    hideViews();
    InternetCK_Handler::instance->BlackScreenOn();
    // Set before the ad is shown, so that a `LoadAd` in the meantime does not drop it.
    isShowingAd = true;
    logVerbose("AdmobDisplayed app open ad");
    ad->show();
}

AdEvents AppOpenAdManagerAdMob::events() {
    AdEvents events;
    events.loaded = [this] {
        logVerbose("Admob App open ad loaded");
        loadTime = world_.use<Device>().now();
    };
    events.loadFailed = [this](const AdError& error) { onLoadFailed(error); };
    events.opened = [] {
        logVerbose("AdmobDisplayed app open ad");
        // Hides the views a second time, for one that appeared between the request to show and the
        // opening.
        hideViews();
    };
    events.openFailed = [this](const AdError& error) {
        logVerbose("AdmobAppOpenAdFailed to present the ad (reason: " + error.name() + ")");
        InternetCK_Handler::instance->BlackScreenOff();
        dropAd();
    };
    events.closed = [this] {
        logVerbose("AdmobClosed app open ad");
        InternetCK_Handler::instance->BlackScreenOff();
        // Must come before `LoadAd`, which does nothing while `ad` is set and the ad still counts
        // as showing.
        dropAd();
        if (AdIDs::checkopen_ad_B_hide) AdmobMedAdscaller::showMainBanners();
        LoadAd();
    };
    events.paid = [](const AdPayment& payment) { AdmobMedAdscaller::Instance->PaidAdAnalytics("AppOpen", payment); };
    return events;
}

void AppOpenAdManagerAdMob::onLoadFailed(const AdError& error) {
    logVerbose("AdmobAppopenAdFailed to load the ad. (reason: " + error.name() + ")");
    dropAd();
    if (AdIDs::AdmbOnly) return;
    // The first failure goes through `InitializeAppOpenAds` and later ones straight to `LoadAd`.
    // Either way the mediated manager decides by its own flags whether a load starts.
    if (std::exchange(oncecall, false)) AppOpenAdManager::Instance(world_).InitializeAppOpenAds();
    else AppOpenAdManager::Instance(world_).LoadAd();
}

void AppOpenAdManagerAdMob::dropAd() {
    ad.reset();
    loadTime.reset();
    isShowingAd = false;
}

// The mediated network.

AppOpenAdManager& AppOpenAdManager::Instance(World& world) { return managerOf<AppOpenAdManager>(world); }

void AppOpenAdManager::InitializeAppOpenAds() {
    logVerbose("Initialize MaxAppOpenAd");
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    if (!checking_appopen || AdIDs::Ads_Off || !AdIDs::checkopen_ad)
        return logVerbose(fmt::format("MaxAppOpenAd is not loaded: checking_appopen {}, Ads_Off {}, checkopen_ad {}",
                                      toText(checking_appopen), toText(AdIDs::Ads_Off), toText(AdIDs::checkopen_ad)));
    // However the first load comes about, the close must be heard: it is what takes the black overlay down.
    if (!ad_) ad_ = world_.use<AdNetworks>().mediated.createFullScreen(AdFormat::AppOpen, events());
    // Lowered before the load, so that a failure reported during the call can raise it again. It
    // stays down while an ad is loading, waiting or showing, and a loaded ad is therefore not
    // requested twice.
    checking_appopen = false;
    logVerbose("MaxAppOpenAd LoadStart");
    ad_->load(AdIDs::AppOpenAdUnitId);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd || AdIDs::Ads_Off) return;
    attempt([] {
        hideViews();
        if (AdIDs::checkopen_ad_B_hide) InternetCK_Handler::instance->BlackScreenOn();
    });
    logVerbose("QX >> AppLovin:AppOpen:Opened");
    ad_->show();
}

AdEvents AppOpenAdManager::events() {
    AdEvents events;
    events.loaded = [] { logVerbose("QX >> AppLovin:AppOpen:Loaded"); };
    events.loadFailed = [this](const AdError&) {
        logVerbose("Failed to load the MaxAppOpenad. (reason: " + AdIDs::AppOpenAdUnitId + ")");
        isShowingAd = false;
        checking_appopen = true;
    };
    events.opened = [this] {
        logVerbose("QX >> AppLovin:AppOpen:Displayed");
        // Set when the ad has really opened, not in `ShowAdIfAvailable`. `onBannerLoaded` reads it
        // to keep a new banner hidden under the ad.
        isShowingAd = true;
    };
    events.openFailed = [this](const AdError&) {
        logVerbose("Failed to present the MaxAppOpenad");
        afterShowing();
    };
    events.closed = [this] {
        afterShowing();
        AdmobMedAdscaller::showMainBanners();
    };
    events.paid = [](const AdPayment& payment) {
        logVerbose("MaxAppOpenAd revenue paid");
        Adscaller::instance->reportRevenue(payment);
    };
    return events;
}

void AppOpenAdManager::afterShowing() {
    isShowingAd = false;
    // Raised before the direct network is asked, because a failure there comes back to this
    // manager's `LoadAd`, which would refuse while the flag is down.
    checking_appopen = true;
    InternetCK_Handler::instance->BlackScreenOff();
    AppOpenAdManagerAdMob::Instance(world_).LoadAd();
}

} // namespace brontar
