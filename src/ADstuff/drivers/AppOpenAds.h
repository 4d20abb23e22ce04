// The ad that greets a player who returns to the game. The direct network is asked first, and the mediated one stands
// in when it fails. Each manager is made at its first use and lasts for the run.
#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/Device.h"

namespace brontar {

class World;

/// The direct network's.
class AppOpenAdManagerAdMob {
public:
    static AppOpenAdManagerAdMob& Instance(World& world);
    explicit AppOpenAdManagerAdMob(World& world) : world_(world) {}

    bool isShowingAd = false;

    /// An ad is loaded, and not too old to show.
    bool IsAdAvailable() const;
    /// Replaces any ad that is loaded and waiting.
    void LoadAd();
    void ShowAdIfAvailable();

private:
    AdEvents events();
    void onLoadFailed(const AdError& error);
    void dropAd();

    World& world_;
    std::unique_ptr<FullScreenAd> ad;
    /// Unset while it loads.
    std::optional<Date> loadTime;
    /// The mediated network has not been brought in yet.
    bool oncecall = true;
};

/// The mediated network's.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance(World& world);
    explicit AppOpenAdManager(World& world) : world_(world) {}

    bool isShowingAd = false;

    bool IsAdAvailable() const { return ad_ && ad_->ready(); }
    void InitializeAppOpenAds();
    void LoadAd();
    void ShowAdIfAvailable();

private:
    AdEvents events();
    void afterShowing();

    World& world_;
    std::unique_ptr<FullScreenAd> ad_;
    /// A new load may start.
    bool checking_appopen = true;
};

} // namespace brontar
