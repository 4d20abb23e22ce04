// Interstitials, videos and the revenue reports.
#include "ADstuff/AdLog.h"
#include "ADstuff/MainAdsManagerController.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

// The kind is appended, so the banners' total is kept under "tROASBANNER".
constexpr const char* kTotalKeyPrefix = "tROAS";
constexpr double kMicrosPerUnit = 1e6;
// One cent: 10,000 of the 1,000,000 micros in a unit is 0.01.
constexpr double kLeastReportedMicros = 10'000;

} // namespace

// Builds the handlers that interstitials and videos have in common; the caller adds its own
// `closed`. The flags are held by reference, so they must be fields that outlive the ad, and the
// two lines are held as bare pointers, so they must be literals or last as long.
AdEvents AdmobMedAdscaller::fullScreenEvents(bool& loaded, bool& free, bool& showing, const char* loadedLine,
                                             const char* failedLine) {
    AdEvents events;
    events.loaded = [&loaded, loadedLine] {
        loaded = true;
        logVerbose(loadedLine);
    };
    // A failed load frees the kind but does not ask again; the next request has to come from
    // elsewhere. `showing` is left alone, since an ad that never loaded was not on screen.
    events.loadFailed = [&loaded, &free, failedLine](const AdError& error) {
        loaded = false;
        free = true;
        logVerbose(failedLine + error.name());
    };
    // An ad that cannot be shown is done with, and the next break may ask for another.
    events.openFailed = [&loaded, &free, &showing](const AdError&) {
        loaded = showing = false;
        free = true;
    };
    return events;
}

// `checking_interstitial` is false from the request until the ad fails or closes, so calls made
// while one is loading, waiting or showing do nothing.
void AdmobMedAdscaller::RequestInterstitial_MN() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Int_Admb || !checking_interstitial) return;
    AdEvents events = fullScreenEvents(checkisinterstitial, checking_interstitial, interstitialShowing_,
                                       "HandleInterstitialLoaded_MNF admob event received.",
                                       "QX >> Admob:Interstitial Ad failed to load with error: ");
    events.closed = [this] {
        // The flags are reset before the new request, which would return at once if the kind were
        // not marked free.
        checkisinterstitial = interstitialShowing_ = false;
        checking_interstitial = true;
        RequestInterstitial_MN();
        // Records the moment of closing, not of showing, so the time spent in the ad is not
        // counted from here.
        Adscaller::instance->startDate = use<Device>().now();
        logVerbose("QX >> Admob: Interstitial Ad closed.");
    };
    interstitial.reset();
    // Marked busy before loading starts, so that a failure reported during `load` can mark it free
    // again without being overwritten.
    checking_interstitial = false;
    interstitial = network().createFullScreen(AdFormat::Interstitial, std::move(events));
    interstitial->load(AdIDs::AdmobInt);
}

void AdmobMedAdscaller::show_AdmobInsterstitial_MNF() {
    // The loaded test comes first, so a call with no ad does not mark one as showing. The exchange
    // makes a second call do nothing until the ad closes or fails to open.
    if (checkisinterstitial && !std::exchange(interstitialShowing_, true)) interstitial->show();
}

void AdmobMedAdscaller::RequestVideo() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd_Admb || !checking_video) return;
    AdEvents events = fullScreenEvents(checkisvideo, checking_video, videoShowing_, "QX >> Admob: Rewarded Ad loaded.",
                                       "QX >> Admob: Rewarded Ad failed to load with error: ");
    // The reward follows the network's own reward event; closing the video does not give one.
    events.rewarded = [] { MainAdsManagerController::instance->give_Reward(); };
    events.closed = [this] {
        checkisvideo = videoShowing_ = false;
        checking_video = true;
        RequestVideo();
        logVerbose("HandleVideoClosed admob event received");
    };
    rewardedvideo.reset();
    checking_video = false;
    rewardedvideo = network().createFullScreen(AdFormat::Rewarded, std::move(events));
    rewardedvideo->load(AdIDs::AdmobVd);
}

bool AdmobMedAdscaller::show_AdmobVideo() {
    if (!checkisvideo || videoShowing_) return false;
    if (!rewardedvideo->ready()) {
        // Gone stale: the player is told there is none, and the next ask loads another.
        checkisvideo = false;
        checking_video = true;
        return false;
    }
    // Set before `show`, so that a failure to open reported during the call can clear it.
    videoShowing_ = true;
    rewardedvideo->show();
    return true;
}

// Adds the payment to the stored total for its kind and sends that total to analytics once it
// reaches a cent. With "0.004" stored, 5,000 micros make 9,000 and "0.009" is stored; 7,000 make
// 11,000, so 0.011 is sent and the total goes back to "0".
void AdmobMedAdscaller::PaidAdAnalytics(const std::string& adString, const AdPayment& adValue) {
    const auto report = [&] {
        // Whole micros add up exactly, where their decimal fractions would not.
        const double stored = std::max(parseNumber(getAdValue(adString)).value_or(0), 0.0);
        // Rounding takes the stored decimal back to whole micros. A missing, unreadable or
        // negative total counts as 0.
        const double micros = std::round(stored * kMicrosPerUnit) + double(adValue.micros);
        const bool due = micros >= kLeastReportedMicros;
        if (due)
            use<Analytics>().send("ad_impression", {{"value", micros / kMicrosPerUnit},
                                                    {"currency", adValue.currency},
                                                    {"precision", adValue.precision},
                                                    {"network", adValue.source}});
        // Written after the send, so if sending throws the stored total is not cleared.
        setAdValue(adString, due ? "0" : toText(micros / kMicrosPerUnit));

        // Runs for every payment, due or not, with that payment's own amount and not the total. An
        // empty currency is given as USD here, while analytics receives it as it came.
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

// A kind with nothing stored reads as "0", the same text that is written after a report.
std::string AdmobMedAdscaller::getAdValue(const std::string& str) const {
    return prefs().getString(kTotalKeyPrefix + str, "0");
}

void AdmobMedAdscaller::setAdValue(const std::string& str, const std::string& val) {
    prefs().setString(kTotalKeyPrefix + str, val);
}

// The names are matched exactly, letter case included: "BANNER" is known, but "Banner" logs a
// warning and gives `Unknown`. The payment is still reported, with that type.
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
