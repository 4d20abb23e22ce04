// The broker of rewarded videos, and the launcher of the house interstitial. It lasts for the whole run.
// A reward screen clears the event, subscribes to it and asks for a video: `ads::askForVideo` does all three.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar {

class MainAdsManagerController : public Component {
public:
    static inline Ref<MainAdsManagerController> instance;
    /// A reward has been earned. Nothing says for which request, so whoever is subscribed gets it.
    static inline Event<>& videocomplete = perRun<Event<>>();

    static void removeall_rewardevent() { videocomplete.clear(); }
    /// True only when a video is on its way to the screen. Otherwise a notice may tell the player why not.
    bool show_AD_Video();
    /// For the networks' drivers.
    void give_Reward();
    /// Fills a break that no network could, if a picture of our own is ready.
    void show_My_InsterAd();

    void onStart() override;

private:
    /// When the house interstitial was last asked for.
    std::optional<std::uint64_t> houseAdFrame_;
};

} // namespace brontar
