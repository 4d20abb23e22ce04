// The driver of the direct network, on the ads object. It serves the main banner (2), the small extra banner (1) and
// the medium rectangle, and also the interstitials and videos once `AdIDs::AdmbOnly` is set.
#pragma once

#include "ADstuff/drivers/Adscaller.h"
#include "ADstuff/drivers/RenewingView.h"

namespace brontar {

class AdmobMedAdscaller : public Component {
public:
    static inline Ref<AdmobMedAdscaller> Instance;

    // The three views, each renewed after `AdIDs::Admob_RfTM1` seconds on screen. Their fields come in the same order
    // for each: loaded, loading, wanted on screen, shown and counted, counting, no counting routine, whole seconds on
    // screen, those seconds as they stood when counting last stopped, and the limit.
    std::unique_ptr<AdView> bannerView1, bannerView2, bannerRec1;
    bool checkisbanner1 = false, checkingbanad1 = false, banner1show = true, check_ban_st1 = false, indx1 = true,
         Cr_Check1 = true;
    int cr_time1 = 0, st_time1 = 0, rf_time1 = 0;
    bool checkisbanner2 = false, checkingbanad2 = false, banner2show = true, check_ban_st2 = false, indx2 = true,
         Cr_Check2 = true;
    int cr_time2 = 0, st_time2 = 0, rf_time2 = 0;
    bool checkisrectangle1 = false, checkingrecad1 = false, Mrec2show = true, check_mban_st1 = false, mindx = true,
         mCr_Check = true;
    int mcr_time = 0, mst_time = 0, mrf_time = 0;

    // The interstitial and the video: loaded, and free to be asked for again.
    bool checkisinterstitial = false, checking_interstitial = true;
    bool checkisvideo = false, checking_video = true;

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
    void bannerposbottomright() { banner1_.moveTo(AdPosition::BottomRight); }
    void bannerpostopright() { banner1_.moveTo(AdPosition::TopRight); }
    void bannerposbottomright2() { banner2_.moveTo(AdPosition::BottomRight); }
    void bannerpostopright2() { banner2_.moveTo(AdPosition::TopRight); }

    // These put off a view's renewal until it is next shown.
    void End_BanInterval1() { banner1_.stopCounting(); }
    void End_BanInterval2() { banner2_.stopCounting(); }
    void End_MBanInterval1() { rectangle1_.stopCounting(); }

    // Interstitials and videos.

    void RequestInterstitial_MN();
    void show_AdmobInsterstitial_MNF();
    void RequestVideo();
    /// False when no video can be shown.
    bool show_AdmobVideo();
    bool videoOnScreen() const { return videoShowing_; }
    bool interstitialOnScreen() const { return interstitialShowing_; }

    void DestroyAllAdMobAds();

    // Revenue.

    /// Each payment goes to the attribution service. For analytics those of one kind add up until they reach a cent.
    void PaidAdAnalytics(const std::string& adString, const AdPayment& adValue);
    /// The kind's revenue that has not been reported yet.
    std::string getAdValue(const std::string& str) const;
    void setAdValue(const std::string& str, const std::string& val);
    static Adscaller::AdType GetSolarAdType(const std::string& adString);

    void onWake() override;

private:
    AdNetwork& network() const { return use<AdNetworks>().direct; }
    void requestFirstAds();
    AdEvents bannerEvents();
    void onMainBannerLoaded();
    bool appOpenAdHidesBanners() const;
    void forceMainBanners(AdPosition position);
    void Ban_Destroy1();
    void Ban_Destroy2();
    void MBan_Destroy1();
    // Each counts its view's time on screen, and renews the view when that is up.
    Routine Cal_BanInterval1();
    Routine Cal_BanInterval2();
    Routine Cal_MBanInterval1();
    /// Drops the ad once it has failed, to be asked for again.
    AdEvents fullScreenEvents(bool& loaded, bool& free, bool& showing, const char* loadedLine, const char* failedLine);

    template <auto Counting>
    RenewingView::Counter counter() {
        return {[this] { run<Counting>(); }};
    }

    RenewingView banner1_{{bannerView1, checkisbanner1, checkingbanad1, banner1show, check_ban_st1, indx1, Cr_Check1,
                           cr_time1, st_time1, rf_time1},
                          counter<&AdmobMedAdscaller::Cal_BanInterval1>()};
    RenewingView banner2_{{bannerView2, checkisbanner2, checkingbanad2, banner2show, check_ban_st2, indx2, Cr_Check2,
                           cr_time2, st_time2, rf_time2},
                          counter<&AdmobMedAdscaller::Cal_BanInterval2>()};
    RenewingView rectangle1_{{bannerRec1, checkisrectangle1, checkingrecad1, Mrec2show, check_mban_st1, mindx,
                              mCr_Check, mcr_time, mst_time, mrf_time},
                             counter<&AdmobMedAdscaller::Cal_MBanInterval1>()};
    std::unique_ptr<FullScreenAd> interstitial, rewardedvideo;
    bool interstitialShowing_ = false, videoShowing_ = false;
    /// The extra banner's first load, which starts hidden, has come.
    bool OneTime_SB1 = false;
    /// The mediated network's banner and rectangle have not been brought in yet.
    bool oncebnacall = true, onceMrecCall = true;
};

} // namespace brontar
