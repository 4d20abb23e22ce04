// The driver of the direct network, on the ads object. It serves the main banner (2), the small extra banner (1) and
// the medium rectangle, and also the interstitials and videos once `AdIDs::AdmbOnly` is set.
#pragma once

#include "ADstuff/drivers/Adscaller.h"
#include "ADstuff/drivers/RenewingView.h"

namespace brontar {

class AdmobMedAdscaller : public Component {
public:
    static inline Ref<AdmobMedAdscaller> Instance;

    // What is loaded.
    bool checkisbanner1() const { return bannerView1.loaded(); }
    bool checkisbanner2() const { return bannerView2.loaded(); }
    bool checkisrectangle1() const { return bannerRec1.loaded(); }
    bool checkisinterstitial() const { return interstitial.loaded; }
    bool checkisvideo() const { return rewardedvideo.loaded; }

    // Views.

    void request_admob_smartbanner1();
    void request_admob_smartbanner2();
    /// Shows it instead when it is already loaded.
    void request_admob_mediumrectangle1();

    void show_admob_smartbanner1();
    /// Also takes the mediated network's banner away.
    void show_admob_smartbanner2();
    void show_admob_mediumrectangle1();
    void hide_admob_smartbanner1();
    void hide_admob_smartbanner2();
    void hide_admob_mediumrectangle1();
    void show_smartbanner1() { show_admob_smartbanner1(); }
    void show_smartbanner2() { show_admob_smartbanner2(); }
    void hide_smartbanner1() { hide_admob_smartbanner1(); }
    void hide_smartbanner2() { hide_admob_smartbanner2(); }

    /// Shows each network's main banner that is loaded, if there is an ads object.
    static void showMainBanners();

    /// These two move both networks' main banners, and those still to come.
    void ForceBannerToBottom() { forceMainBanners(AdPosition::Bottom); }
    void ForceBannerToTop() { forceMainBanners(AdPosition::Top); }
    void bannerposbottomright() { bannerView1.moveTo(AdPosition::BottomRight); }
    void bannerpostopright() { bannerView1.moveTo(AdPosition::TopRight); }
    void bannerposbottomright2() { bannerView2.moveTo(AdPosition::BottomRight); }
    void bannerpostopright2() { bannerView2.moveTo(AdPosition::TopRight); }

    // These put off a view's renewal until it is next shown.
    void End_BanInterval1() { bannerView1.stopCounting(); }
    void End_BanInterval2() { bannerView2.stopCounting(); }
    void End_MBanInterval1() { bannerRec1.stopCounting(); }

    // Interstitials and videos.

    void RequestInterstitial_MN();
    void show_AdmobInsterstitial_MNF() { interstitial.show(); }
    void RequestVideo();
    /// False when no video can be shown.
    bool show_AdmobVideo() { return rewardedvideo.show(); }
    bool videoOnScreen() const { return rewardedvideo.showing; }

    void DestroyAllAdMobAds();

    // Revenue.

    /// Each payment goes to the attribution service. For analytics those of one kind add up until they reach a cent.
    void PaidAdAnalytics(const std::string& adString, const AdPayment& adValue);
    /// The kind's revenue that has not been reported yet.
    std::string getAdValue(const std::string& str) const;
    void setAdValue(const std::string& str, const std::string& val);
    static Adscaller::AdType GetSolarAdType(const std::string& adString);

    void onWake() override;
    void onFrame() override;

private:
    /// An interstitial or a video, from its request until it fails or closes.
    struct HeldAd {
        std::unique_ptr<FullScreenAd> ad;
        bool loaded = false, showing = false;

        /// One that has gone stale is dropped.
        bool show();
    };

    AdNetwork& network() const { return use<AdNetworks>().direct; }
    void requestFirstAds();
    AdEvents bannerEvents();
    void onMainBannerLoaded();
    bool appOpenAdHidesBanners() const;
    void forceMainBanners(AdPosition position);
    void Ban_Destroy1();
    void Ban_Destroy2();
    void MBan_Destroy1();
    AdEvents heldAdEvents(HeldAd& held, const char* loadedLine, const char* failedLine);

    RenewingView bannerView1, bannerView2, bannerRec1;
    HeldAd interstitial, rewardedvideo;
    /// The extra banner's first load, which starts hidden, has come.
    bool OneTime_SB1 = false;
    /// The mediated network's banner and rectangle have not been brought in yet.
    bool oncebnacall = true, onceMrecCall = true;
};

} // namespace brontar
