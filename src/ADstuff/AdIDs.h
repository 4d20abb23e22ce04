// The settings of the ads layer. Every run starts from the values given here; the configuration documents, the device
// rules and the drivers then change them. Nothing is saved.
#pragma once

#include "platform/core/PerRun.h"

#include <string>
#include <vector>

namespace brontar {

struct AdIDs {
    // The mediated network's units and its key, which must never be logged.
    static inline std::string& InterstitialAdUnitId = perRun<std::string>();
    static inline std::string& RewardedAdUnitId = perRun<std::string>();
    static inline std::string& BannerAdUnitId = perRun<std::string>();
    static inline std::string& MRecAdUnitId = perRun<std::string>();
    static inline std::string& AppOpenAdUnitId = perRun<std::string>();
    static inline std::string& ApplovinKey = perRun<std::string>();

    // The direct network's units.
    static inline std::string& Admobbanner1 = perRun<std::string>();
    static inline std::string& Admobbanner21 = perRun<std::string>();
    static inline std::string& AdmobRec1 = perRun<std::string>();
    static inline std::string& AdmobInt = perRun<std::string>();
    static inline std::string& AdmobVd = perRun<std::string>();
    static inline std::string& AppOpen1 = perRun<std::string>();

    /// The publisher whose other games the store shows.
    static inline std::string& Account_Name = perRun<std::string>();

    // Device models, separated by commas, that run on the direct network alone, without ads, or not at all.
    static inline std::string& AdbDv = perRun<std::string>();
    static inline std::string& AdPrDv = perRun<std::string>();
    static inline std::string& AdQtDv = perRun<std::string>();
    /// The reports about these lists name the model.
    static inline bool& AdbDvLogs = perRun<bool>(false);

    /// The least number of seconds between interstitials.
    static inline int& Time_IntAd = perRun<int>(15);
    /// After this many seconds of a run, `Num_OpnAd` interstitials may be followed by an app-open ad.
    static inline int& Time_OpnAd = perRun<int>(200);
    static inline int& Num_OpnAd = perRun<int>(3);
    /// The seconds on screen after which a banner is renewed.
    static inline std::string& Admob_RfTM1 = perRun<std::string>("54");

    // Set, each of these switches one interstitial placement OFF.
    static inline bool& checkFull_Exit = perRun<bool>(false);
    static inline bool& checkFull_Pause = perRun<bool>(false);
    static inline bool& checkFull_LevelMain = perRun<bool>(false);
    static inline bool& checkFull_SuccessFail = perRun<bool>(false);
    static inline bool& checkFull_GP = perRun<bool>(false);

    // The main banner, the extra banner and the medium rectangles are allowed.
    static inline bool& checkbanner = perRun<bool>(true);
    static inline bool& checkbanner1 = perRun<bool>(true);
    static inline bool& checkbig_banner = perRun<bool>(true);
    /// The direct network's medium rectangle is allowed, and so are rotating icons.
    static inline bool& Check_AB = perRun<bool>(true);
    // The banners have the standard size, not the screen's width.
    static inline bool& checkbanner_st = perRun<bool>(true);
    static inline bool& checkbanner_st1 = perRun<bool>(true);
    static inline bool& checkbanner_st2 = perRun<bool>(true);
    /// The mediated banner may stay beside a medium rectangle.
    static inline bool& checkinter_connect = perRun<bool>(false);
    // The run's first medium rectangle and first banner, which start hidden, have come.
    static inline bool& Once_Mrec = perRun<bool>(false);
    static inline bool& Once_SBan = perRun<bool>(false);
    // The main banner has been forced to that side.
    static inline bool& Check_BanPosTop = perRun<bool>(false);
    static inline bool& Check_BanPosBottom = perRun<bool>(false);

    // App-open ads are allowed: at all, and from the direct network.
    static inline bool& checkopen_ad = perRun<bool>(true);
    static inline bool& checkopen_ad1 = perRun<bool>(true);
    /// Banners are hidden while one shows.
    static inline bool& checkopen_ad_B_hide = perRun<bool>(true);
    /// The direct network's app-open ads are asked for in landscape; cleared, in portrait.
    static inline bool& checkappopen_ornt = perRun<bool>(true);
    /// The next return to the foreground is from one of our own ads, and gets none.
    static inline bool& Check_FocusAd = perRun<bool>(false);

    // Interstitials and videos are allowed: at all, and from the direct network.
    static inline bool& Check_AD_Int = perRun<bool>(true);
    static inline bool& Check_AD_Vd = perRun<bool>(true);
    static inline bool& Check_AD_Int_Admb = perRun<bool>(true);
    static inline bool& Check_AD_Vd_Admb = perRun<bool>(true);

    static inline bool& Ads_Off = perRun<bool>(false);
    /// The direct network serves everything.
    static inline bool& AdmbOnly = perRun<bool>(false);
    /// The configuration asks for `AdmbOnly`, from when the ads object wakes.
    static inline bool& AdmbOnlyNew = perRun<bool>(false);
    /// The analytics service has started: the gate for the game's events.
    static inline bool& Check_Firebase = perRun<bool>(false);
    /// The remote value that allows the downloaded configuration.
    static inline bool& Check_XML = perRun<bool>(false);
    /// The last downloaded document has been read.
    static inline bool& is_ParsingDone = perRun<bool>(false);
    /// Switches on the layer's verbose log lines.
    static inline bool& DebugLogs = perRun<bool>(false);
    /// The device runs at the lowest quality tier.
    static inline bool& Check_TwogbRam = perRun<bool>(false);

    /// Cross-promotion is on.
    static inline bool& checkAdIcon = perRun<bool>(false);
    // Its icons and full-screen pictures, and what marks each kind's cached files.
    static inline std::vector<std::string>& Iconlist = perRun<std::vector<std::string>>();
    static inline std::vector<std::string>& FullInst_list = perRun<std::vector<std::string>>();
    static inline std::string& icon_linkKey = perRun<std::string>();
    static inline std::string& fullinters_linkKey = perRun<std::string>();
    // The list's first picture is cached.
    static inline bool& icon_firstload = perRun<bool>(false);
    static inline bool& fullinters_firstload = perRun<bool>(false);
    // All its pictures are.
    static inline bool& icon_iterate = perRun<bool>(false);
    static inline bool& fullinters_iterate = perRun<bool>(false);
    // The loader has finished with the list.
    static inline bool& icon_loadercheck = perRun<bool>(false);
    static inline bool& fullinters_loadercheck = perRun<bool>(false);
};

} // namespace brontar
