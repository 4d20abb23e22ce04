// The front door of the ads layer, and the driver of the mediated network. It lives on the ads object, beside the
// direct network's driver, for the whole run.
// The mediated network serves interstitials and videos until `AdIDs::AdmbOnly` hands them to the direct one. For
// banners, rectangles and app-open ads it is the other way round: it only stands in when the direct network fails.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Device.h"

namespace brontar {

class Adscaller : public Component {
public:
    /// The attribution service's codes.
    enum class AdType {
        Other,
        Rewarded_Video_Ads,
        Splash_Ads,
        Interstitial_Ads,
        Full_Screen_Videos,
        Banner_Ads,
        Mrec_Ads,
        AppOpen_Ads,
        Unknown
    };

    static inline Ref<Adscaller> instance;

    // Breaks. Each may show an interstitial a moment later, and never throws.

    void on_levelselection();
    void on_GP_AD();
    void on_pause_AD();
    void on_fail_sucess_commercial_AD();
    /// The only one that does not wait for the spacing.
    void on_exit_AD();
    /// The spacing between interstitials counts from here: the wake, then each close.
    Date startDate;

    /// For the broker. True only when a video is on its way to the screen.
    bool ShowRewardedAd();
    bool videoOnScreen() const;
    /// From an interstitial's showing until it has closed or failed to open, on either network.
    bool interstitialOnScreen() const;

    // The stand-in banner and medium rectangle.

    /// They are loaded.
    bool checkisbanner = false, checkisrectangle = false;
    void InitializeBannerAds();
    void InitializeMRecAds();
    void show_smartbanner();
    void hide_smartbanner();
    void show_admob_smartbanner() { show_smartbanner(); }
    void hide_admob_smartbanner() { hide_smartbanner(); }
    void show_admob_mediumrectangle();
    void hide_admob_mediumrectangle();
    /// The network loads both by itself, so there is nothing to ask for.
    void request_admob_smartbanner() {}
    void request_admob_mediumrectangle() {}
    /// Moves the banner and shows it.
    void showBannerAt(AdPosition position);
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();
    /// Shows whichever network's main banner is loaded.
    void InappCrossBanner();
    void destroyMaxAds();

    // Store pages and revenue.

    void moreapps_Link();
    void rateus_Link();
    /// Tells the analytics and the attribution service of one of this network's impressions.
    void reportRevenue(const AdPayment& impressionData);
    void SolarEngineRevenue(const AdPayment& impressionData);
    /// Throws for a format that the network does not have.
    static AdType SolarAdType(const std::string& format);

    void onWake() override;
    void onStart() override;
    /// Shows an app-open ad when the player comes back.
    void onAppPause(bool paused) override;

private:
    AdNetwork& network() const { return use<AdNetworks>().mediated; }
    void startAttribution();
    static void initSuccessCallback(int code);

    void prepareInterstitials();
    void LoadInterstitial();
    void onInterstitialLoadFailed(const AdError& error);
    void ShowInterstitial();
    void ShowExitInterstitial();
    /// False when the break needs no more: ads are off, the device is offline, or no interstitial is ready.
    bool interstitialIsReady();
    void presentInterstitial();
    /// Whole seconds since `startDate`.
    float GetDaysPassed() const;

    void prepareRewardedAds();
    void LoadRewardedAd();

    AdEvents viewEvents(const std::string& logName, bool& loaded);
    void onBannerLoaded();
    void onRectangleLoaded();

    std::unique_ptr<FullScreenAd> interstitial_, video_;
    std::unique_ptr<AdView> banner_, rectangle_;
    /// Real seconds into the run when the last interstitial was shown.
    int CurrentInterval = 0;
    /// Interstitials so far that an app-open ad was allowed to follow.
    int temcountapopn = 0;
    bool isAdloading_inster = false, isAdloading_vd = false;
    bool isBannerShowing = false, isMRecShowing = false;
    bool interstitialShowing_ = false, videoShowing_ = false;
};

} // namespace brontar
