// Interstitials, videos and the revenue reports.
#include "ADstuff/AdLog.h"
#include "ADstuff/MainAdsManagerController.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

constexpr const char* kTotalKeyPrefix = "tROAS";
constexpr double kMicrosPerUnit = 1e6;
constexpr double kLeastReportedMicros = 10'000;

} // namespace

bool AdmobMedAdscaller::HeldAd::show() {
    if (!loaded || showing) return false;
    if (!ad->ready()) {
        *this = {};
        return false;
    }
    showing = true;
    ad->show();
    return true;
}

AdEvents AdmobMedAdscaller::heldAdEvents(HeldAd& held, const char* loadedLine, const char* failedLine) {
    AdEvents events;
    events.loaded = [&held, loadedLine] {
        held.loaded = true;
        logVerbose(loadedLine);
    };
    events.loadFailed = [&held, failedLine](const AdError& error) {
        held = {};
        logVerbose(failedLine + error.name());
    };
    events.openFailed = [&held](const AdError&) { held = {}; };
    return events;
}

void AdmobMedAdscaller::RequestInterstitial_MN() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Int_Admb || interstitial.ad) return;
    AdEvents events = heldAdEvents(interstitial, "HandleInterstitialLoaded_MNF admob event received.",
                                   "QX >> Admob:Interstitial Ad failed to load with error: ");
    events.closed = [this] {
        interstitial = {};
        RequestInterstitial_MN();
        Adscaller::instance->startDate = use<Device>().now();
        logVerbose("QX >> Admob: Interstitial Ad closed.");
    };
    interstitial.ad = network().createFullScreen(AdFormat::Interstitial, std::move(events));
    interstitial.ad->load(AdIDs::AdmobInt);
}

void AdmobMedAdscaller::RequestVideo() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd_Admb || rewardedvideo.ad) return;
    AdEvents events = heldAdEvents(rewardedvideo, "QX >> Admob: Rewarded Ad loaded.",
                                   "QX >> Admob: Rewarded Ad failed to load with error: ");
    events.rewarded = [] { MainAdsManagerController::instance->give_Reward(); };
    events.closed = [this] {
        rewardedvideo = {};
        RequestVideo();
        logVerbose("HandleVideoClosed admob event received");
    };
    rewardedvideo.ad = network().createFullScreen(AdFormat::Rewarded, std::move(events));
    rewardedvideo.ad->load(AdIDs::AdmobVd);
}

void AdmobMedAdscaller::PaidAdAnalytics(const std::string& adString, const AdPayment& adValue) {
    const auto report = [&] {
        // Whole micros add up exactly, where their decimal fractions would not.
        const double stored = std::max(parseNumber(getAdValue(adString)).value_or(0), 0.0);
        const double micros = std::round(stored * kMicrosPerUnit) + double(adValue.micros);
        const bool due = micros >= kLeastReportedMicros;
        if (due)
            use<Analytics>().send("ad_impression", {{"value", micros / kMicrosPerUnit},
                                                    {"currency", adValue.currency},
                                                    {"precision", adValue.precision},
                                                    {"network", adValue.source}});
        setAdValue(adString, due ? "0" : toText(micros / kMicrosPerUnit));

        use<Attribution>().report({.adPlatform = "AdMob",
                                   .mediationPlatform = "AdMob",
                                   .appId = "your_app_id",
                                   .adId = "admob_ad_id",
                                   .adType = int(GetSolarAdType(adString)),
                                   .ecpm = adValue.perThousand(),
                                   .currency = adValue.currency.empty() ? "USD" : adValue.currency});
        logInfo("[AdMob] Ad Impression sent to SolarEngine.");
    };
    attempt(report, "");
}

std::string AdmobMedAdscaller::getAdValue(const std::string& str) const {
    return prefs().getString(kTotalKeyPrefix + str, "0");
}

void AdmobMedAdscaller::setAdValue(const std::string& str, const std::string& val) {
    prefs().setString(kTotalKeyPrefix + str, val);
}

Adscaller::AdType AdmobMedAdscaller::GetSolarAdType(const std::string& adString) {
    using enum Adscaller::AdType;
    if (adString == "INTERTITIAL") return Interstitial_Ads;
    if (adString == "Rewarded") return Rewarded_Video_Ads;
    if (adString == "BANNER") return Banner_Ads;
    if (adString == "MREC") return Mrec_Ads;
    if (adString == "AppOpen") return AppOpen_Ads;
    logWarning("Unknown Ad Format: " + adString);
    return Unknown;
}

} // namespace brontar
