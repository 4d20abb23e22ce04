// Start-up and the three views.
#include "ADstuff/drivers/AdmobMedAdscaller.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/WhileAlive.h"
#include "ADstuff/drivers/AppOpenAds.h"

namespace brontar {

// `Instance` is set even when ads are off, so other code can still reach the driver. Its request
// methods then return without doing anything.
void AdmobMedAdscaller::onWake() {
    Instance = this;
    if (AdIDs::Ads_Off) return;
    logVerbose("AdmbOnlyNew =" + toText(AdIDs::AdmbOnlyNew));
    // This only ever turns `AdmbOnly` on; a false `AdmbOnlyNew` leaves it alone. It has to come
    // before the network is initialised, because `requestFirstAds` reads it.
    if (AdIDs::AdmbOnlyNew) AdIDs::AdmbOnly = true;
    object().keepAcrossScenes();
    world().screen().neverSleeps = true;
    // The first requests wait until the network reports that it is ready, and are dropped if the
    // driver has been destroyed by then.
    network().initialise({}, whileAlive(*this, [this] { requestFirstAds(); }));
}

void AdmobMedAdscaller::requestFirstAds() {
    request_admob_smartbanner1();
    request_admob_smartbanner2();
    request_admob_mediumrectangle1();
    // Otherwise the direct network starts with its three views only.
    if (!AdIDs::AdmbOnly) return;
    RequestInterstitial_MN();
    RequestVideo();
}

// The count reports through `due`. If it ends without setting it, the view is left as it is and
// not renewed.
Routine AdmobMedAdscaller::Cal_BanInterval1() {
    bool due = false;
    co_await banner1_.countOnScreen(due);
    if (due) Ban_Destroy1();
}

Routine AdmobMedAdscaller::Cal_BanInterval2() {
    bool due = false;
    co_await banner2_.countOnScreen(due);
    if (due) Ban_Destroy2();
}

Routine AdmobMedAdscaller::Cal_MBanInterval1() {
    bool due = false;
    co_await rectangle1_.countOnScreen(due);
    if (due) MBan_Destroy1();
}

// Shared by both banners, so their payments add up in one "BANNER" total.
AdEvents AdmobMedAdscaller::bannerEvents() {
    return {.paid = [this](const AdPayment& payment) { PaidAdAnalytics("BANNER", payment); }};
}

bool AdmobMedAdscaller::appOpenAdHidesBanners() const {
    return AdIDs::checkopen_ad_B_hide && AppOpenAdManager::Instance(world()).isShowingAd;
}

// Puts the full-screen flags back to their starting values: nothing loaded or showing, and both
// kinds free to be requested again. Without the last line the request methods would keep returning
// early.
void AdmobMedAdscaller::DestroyAllAdMobAds() {
    for (RenewingView* view : {&banner1_, &banner2_, &rectangle1_}) view->destroy();
    interstitial.reset();
    rewardedvideo.reset();
    checkisinterstitial = checkisvideo = interstitialShowing_ = videoShowing_ = false;
    checking_interstitial = checking_video = true;
}

// The extra banner.

void AdmobMedAdscaller::request_admob_smartbanner1() {
    if (AdIDs::Ads_Off || !AdIDs::checkbanner1) return;
    AdEvents events = bannerEvents();
    events.loaded = [this] {
        // The exchange gives the old value, so the first load finds false and hides the banner.
        // Later loads, such as renewals, find true and stay up unless an app-open ad is showing
        // and is set to hide banners.
        if (!std::exchange(OneTime_SB1, true) || appOpenAdHidesBanners()) hide_admob_smartbanner1();
        logVerbose("smallBannerExtra HandleAdLoaded event received.");
    };
    events.loadFailed = [](const AdError& error) {
        logVerbose("Admob:smallBannerExtra:NoInventory :: " + error.name());
    };
    events.opened = [] { logVerbose("bannerextra HandleAdOpened1 event received"); };
    events.closed = [] { logVerbose("Bannerextra HandleAdClosed1 event received"); };
    banner1_.request(network(), AdIDs::Admobbanner1,
                     {AdFormat::Banner, AdPosition::BottomRight, !AdIDs::checkbanner_st1}, std::move(events));
}

void AdmobMedAdscaller::show_admob_smartbanner1() {
    if (!AdIDs::Ads_Off) attempt([this] { banner1_.show(AdIDs::checkbanner1); });
}

void AdmobMedAdscaller::hide_admob_smartbanner1() {
    if (!AdIDs::Ads_Off) attempt([this] { banner1_.hide(); });
}

void AdmobMedAdscaller::Ban_Destroy1() {
    // Only a loaded banner is renewed.
    if (AdIDs::Ads_Off || !checkisbanner1 || !AdIDs::checkbanner1) return;
    banner1_.forget();
    attempt([this] { request_admob_smartbanner1(); });
}

// The main banner.

void AdmobMedAdscaller::request_admob_smartbanner2() {
    if (AdIDs::Ads_Off || !AdIDs::checkbanner) return;
    AdEvents events = bannerEvents();
    events.loaded = [this] { onMainBannerLoaded(); };
    events.loadFailed = [this](const AdError& error) {
        logVerbose("Admob:smallBanner:NoInventory :: " + error.name());
        // The mediated banner is brought in once, on the first failure. The order of the test
        // matters: with `AdmbOnly` set, the exchange is not reached and the one chance is kept.
        if (!AdIDs::AdmbOnly && std::exchange(oncebnacall, false)) Adscaller::instance->InitializeBannerAds();
    };
    events.opened = [] { logVerbose("Admob banner HandleAdOpened2 event received"); };
    banner2_.request(network(), AdIDs::Admobbanner21, {AdFormat::Banner, AdPosition::Bottom, !AdIDs::checkbanner_st2},
                     std::move(events));
}

void AdmobMedAdscaller::onMainBannerLoaded() {
    // Like the extra banner, the first load starts hidden, but this mark is kept in `AdIDs` and
    // not in the driver, so it does not start afresh with a new driver.
    if (!std::exchange(AdIDs::Once_SBan, true) || appOpenAdHidesBanners()) hide_admob_smartbanner2();
    // The banner is always requested at the bottom. A place forced before it loaded, or before a
    // renewal, is put back here from the flags that `forceMainBanners` left.
    if (AdIDs::Check_BanPosBottom) banner2_.moveTo(AdPosition::Bottom);
    if (AdIDs::Check_BanPosTop) banner2_.moveTo(AdPosition::Top);
    logVerbose("Admob: smallBanner HandleAdLoaded event received.");
}

void AdmobMedAdscaller::show_admob_smartbanner2() {
    if (AdIDs::Ads_Off) return;
    attempt([this] {
        banner2_.show(AdIDs::checkbanner);
        // The two networks' main banners take the same place, so a loaded mediated one is hidden
        // once this one has been shown.
        if (!Adscaller::instance->checkisbanner) return;
        logVerbose("CheckisBanner" + toText(true));
        Adscaller::instance->hide_smartbanner();
    });
}

void AdmobMedAdscaller::hide_admob_smartbanner2() {
    if (!AdIDs::Ads_Off) attempt([this] { banner2_.hide(); });
}

void AdmobMedAdscaller::Ban_Destroy2() {
    if (AdIDs::Ads_Off || !checkisbanner2 || !AdIDs::checkbanner) return;
    banner2_.forget();
    attempt([this] { request_admob_smartbanner2(); });
}

void AdmobMedAdscaller::showMainBanners() {
    // Both drivers must exist; with only one of them neither banner is shown.
    if (!Instance || !Adscaller::instance) return;
    if (Instance->checkisbanner2) Instance->show_smartbanner2();
    Adscaller::instance->show_smartbanner();
}

// Exactly one of the two flags ends up true for top or bottom, and `onMainBannerLoaded` reads them
// for banners that load later. The calls below move those that exist now.
void AdmobMedAdscaller::forceMainBanners(AdPosition position) {
    AdIDs::Check_BanPosTop = position == AdPosition::Top;
    AdIDs::Check_BanPosBottom = position == AdPosition::Bottom;
    banner2_.moveTo(position);
    Adscaller::instance->showBannerAt(position);
}

// The medium rectangle.

void AdmobMedAdscaller::request_admob_mediumrectangle1() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AB || !AdIDs::checkbig_banner) return;
    // A loaded rectangle is shown again and no new ad is asked for.
    if (checkisrectangle1) return show_admob_mediumrectangle1();
    AdEvents events;
    events.loaded = [this] {
        logVerbose("BigBanner HandleAdLoadedRec event received.");
        // Only the first load is hidden; the mark lives in `AdIDs`, as for the main banner.
        if (!std::exchange(AdIDs::Once_Mrec, true)) hide_admob_mediumrectangle1();
    };
    events.loadFailed = [this](const AdError&) {
        // The exchange comes second, so a failure under `AdmbOnly` does not use up the single
        // switch to the mediated rectangle.
        if (AdIDs::AdmbOnly || !std::exchange(onceMrecCall, false)) return;
        Adscaller::instance->InitializeMRecAds();
        logVerbose("Bigbanner HandleAdOpenedRec failed to load");
    };
    events.opened = [this] {
        // Opening the ad takes the rectangle off the screen, and closing it does not bring it
        // back.
        hide_admob_mediumrectangle1();
        logVerbose("Bigbanner HandleAdOpenedRec event received");
    };
    events.closed = [] { logVerbose("Bigbanner HandleAdClosedRec event received"); };
    attempt([&] {
        rectangle1_.request(network(), AdIDs::AdmobRec1, {AdFormat::MediumRectangle, AdPosition::TopLeft}, events);
    });
}

void AdmobMedAdscaller::show_admob_mediumrectangle1() {
    if (!AdIDs::Ads_Off) attempt([this] { rectangle1_.show(AdIDs::Check_AB); }, "ëx-");
}

void AdmobMedAdscaller::hide_admob_mediumrectangle1() {
    if (!AdIDs::Ads_Off) rectangle1_.hide();
}

void AdmobMedAdscaller::MBan_Destroy1() {
    if (AdIDs::Ads_Off || !checkisrectangle1 || !AdIDs::Check_AB) return;
    // This has to come first: the request would otherwise find a loaded rectangle and show it
    // again in place of fetching a new one.
    rectangle1_.forget();
    request_admob_mediumrectangle1();
}

} // namespace brontar
