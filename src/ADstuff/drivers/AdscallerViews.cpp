// The stand-in banner and medium rectangle, the store pages and the revenue reports.
#include "ADstuff/AdLog.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "ADstuff/drivers/Adscaller.h"
#include "ADstuff/drivers/AppOpenAds.h"
#include "platform/services/Analytics.h"
#include "platform/services/Store.h"

namespace brontar {
namespace {

// Indexed by the value of `AdType`, so the order must follow the enum exactly. "MREC" becomes
// `Mrec_Ads`, which is 6, and the entry at 6 is "Mrec_Ads". A type added in one place must be
// added in the other, or `at` throws or a wrong name is logged.
constexpr std::array kAdTypeNames{
    "Other",      "Rewarded_Video_Ads", "Splash_Ads",  "Interstitial_Ads", "Full_Screen_Videos",
    "Banner_Ads", "Mrec_Ads",           "AppOpen_Ads", "Unknown"};

// `showing` is the toggle's own record. `show_smartbanner`, `hide_smartbanner` and the rectangle's
// methods do not update it.
void toggle(AdView* view, bool& showing) {
    if (view && showing) view->hide();
    else if (view) view->show();
    showing = !showing;
}

} // namespace

// Builds the handlers that the banner and the rectangle share, and the caller adds its own
// `loaded`. The flag is held by reference and written long after this returns, so it must be a
// member that outlives the view, not a local. The name is copied into each handler.
AdEvents Adscaller::viewEvents(const std::string& logName, bool& loaded) {
    AdEvents events;
    events.loadFailed = [logName, &loaded](const AdError& error) {
        loaded = false;
        logVerbose(logName + " ad failed to load with error code: " + error.name());
    };
    events.clicked = [logName] { logVerbose(logName + " ad clicked"); };
    events.paid = [this, logName](const AdPayment& payment) {
        logVerbose(logName + " ad revenue paid");
        reportRevenue(payment);
    };
    return events;
}

void Adscaller::InitializeBannerAds() {
    if (AdIDs::Ads_Off || !AdIDs::checkbanner || AdIDs::AdmbOnly) return;
    AdEvents events = viewEvents("MaxBanner", checkisbanner);
    events.loaded = [this] { onBannerLoaded(); };
    banner_ = network().createView({AdFormat::Banner, AdPosition::Bottom}, std::move(events));
    banner_->load(AdIDs::BannerAdUnitId);
    banner_->show();
}

void Adscaller::onBannerLoaded() {
    checkisbanner = true;
    logVerbose("MaxBanner ad loaded");
    // The exchange gives true for the first banner load of the run and false for later ones, so
    // the first banner stays hidden until something asks for it.
    const bool firstOfRun = !std::exchange(AdIDs::Once_SBan, true);
    const bool placeTaken = AdmobMedAdscaller::Instance && AdmobMedAdscaller::Instance->checkisbanner2;
    if (firstOfRun || placeTaken || AppOpenAdManager::Instance(world()).isShowingAd) banner_->hide();
    // `showBannerAt` both moves and shows the banner, and it does nothing unless `checkisbanner`
    // is already true, hence the assignment at the top. With both flags set the top position wins,
    // as it is applied last.
    if (AdIDs::Check_BanPosBottom) showBannerAt(AdPosition::Bottom);
    if (AdIDs::Check_BanPosTop) showBannerAt(AdPosition::Top);
}

void Adscaller::InitializeMRecAds() {
    if (AdIDs::Ads_Off || !AdIDs::checkbig_banner || AdIDs::AdmbOnly) return;
    AdEvents events = viewEvents("Max MRec", checkisrectangle);
    events.loaded = [this] { onRectangleLoaded(); };
    rectangle_ = network().createView({AdFormat::MediumRectangle, AdPosition::BottomLeft}, std::move(events));
    rectangle_->load(AdIDs::MRecAdUnitId);
    // Unlike the banner, the rectangle starts hidden and waits for `show_admob_mediumrectangle` or
    // the toggle.
    rectangle_->hide();
}

void Adscaller::onRectangleLoaded() {
    checkisrectangle = true;
    logVerbose("maxMRec ad loaded");
    const bool firstOfRun = !std::exchange(AdIDs::Once_Mrec, true);
    // The direct network's rectangle has precedence: while it is loaded, this one is hidden
    // whenever it loads.
    if (firstOfRun || AdmobMedAdscaller::Instance->checkisrectangle1) rectangle_->hide();
}

void Adscaller::show_smartbanner() {
    // Showing needs a loaded banner, while hiding needs only that the view exists, so a banner
    // that is still loading can be hidden too.
    if (checkisbanner && !AdIDs::AdmbOnly) banner_->show();
}

void Adscaller::hide_smartbanner() {
    if (banner_ && !AdIDs::AdmbOnly) banner_->hide();
}

void Adscaller::showBannerAt(AdPosition position) {
    if (!checkisbanner || AdIDs::AdmbOnly) return;
    banner_->moveTo(position);
    banner_->show();
}

void Adscaller::show_admob_mediumrectangle() {
    if (checkisrectangle) rectangle_->show();
}

void Adscaller::hide_admob_mediumrectangle() {
    if (rectangle_) rectangle_->hide();
}

void Adscaller::ToggleBannerVisibility() { toggle(banner_.get(), isBannerShowing); }

void Adscaller::ToggleMRecVisibility() { toggle(rectangle_.get(), isMRecShowing); }

void Adscaller::InappCrossBanner() {
    // The direct network's banner is preferred, and the mediated one is used only when that is not
    // loaded. With neither loaded nothing happens.
    if (AdmobMedAdscaller::Instance->checkisbanner2) {
        logVerbose("CheckisBanner2" + toText(true));
        AdmobMedAdscaller::Instance->show_smartbanner2();
    } else if (checkisbanner) {
        logVerbose("CheckisBanner" + toText(checkisbanner));
        show_smartbanner();
    }
}

void Adscaller::destroyMaxAds() {
    banner_.reset();
    rectangle_.reset();
    // The show methods trust these flags and do not test the pointers, so leaving a flag true
    // after the reset would make them call through null.
    checkisbanner = checkisrectangle = false;
}

void Adscaller::moreapps_Link() { use<Links>().open(storeSearchFor(AdIDs::Account_Name)); }

void Adscaller::rateus_Link() { use<Links>().open(storePageOf(use<AppSettings>().application_id)); }

void Adscaller::reportRevenue(const AdPayment& impressionData) {
    use<Analytics>().send("ad_impression", {{"ad_platform", "AppLovin"},
                                            {"ad_source", impressionData.source},
                                            {"ad_unit_name", impressionData.unit},
                                            {"ad_format", impressionData.format},
                                            {"value", impressionData.amount()},
                                            {"currency", "USD"}});
    // Comes after the analytics event because it throws for an unknown format. By then the event
    // has been sent, and only the attribution report is lost.
    SolarEngineRevenue(impressionData);
}

void Adscaller::SolarEngineRevenue(const AdPayment& impressionData) {
    logInfo("Solar AD Impression " + impressionData.format);
    logVerbose("Revenue " + toText(impressionData.amount()) + " from " + impressionData.source);
    const AdType type = SolarAdType(impressionData.format);
    logInfo(std::string("Ad Type ::::::::::::::::::::::::::") + kAdTypeNames.at(std::size_t(type)));
    // This service takes the revenue per thousand impressions, while the analytics gets the amount
    // of the single one, so the two figures differ for the same payment.
    use<Attribution>().report({.adPlatform = impressionData.source,
                               .mediationPlatform = "MAX",
                               .appId = "ad_appid",
                               .adId = impressionData.unit,
                               .adType = int(type),
                               .ecpm = impressionData.perThousand(),
                               .currency = "USD"});
    logInfo("Track IAAAPP");
}

Adscaller::AdType Adscaller::SolarAdType(const std::string& format) {
    // The match is exact and minds the case: "INTER" gives `Interstitial_Ads`, but "inter" falls
    // through to the exception.
    if (format == "INTER") return AdType::Interstitial_Ads;
    if (format == "REWARDED") return AdType::Rewarded_Video_Ads;
    if (format == "BANNER") return AdType::Banner_Ads;
    if (format == "MREC") return AdType::Mrec_Ads;
    if (format == "APPOPEN") return AdType::AppOpen_Ads;
    throw std::invalid_argument("Unsupported ad format: " + format);
}

} // namespace brontar
