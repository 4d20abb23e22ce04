/*
 * Free functions that carry game code's requests to the analytics service and the long-lived ads
 * objects. The singletons are looked up afresh on each call, so a caller keeps no reference to
 * them. Breaks go out as requests and are then watched frame by frame through `breakOnScreen`;
 * videos build up from `askForVideo` to `watchVideo`, which adds the waiting and a closing answer.
 */
#include "ADstuff/Ads.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/MainAdsManagerController.h"
#include "ADstuff/drivers/Adscaller.h"
#include "ADstuff/promotion/FullScreen_IntersController.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/services/Store.h"

namespace brontar::ads {

void sendEvent(World& world, const std::string& name) {
    if (AdIDs::Check_Firebase) world.use<Analytics>().send(name);
}

void sendAndLogEvent(World& world, const std::string& name) {
    sendEvent(world, name);
    if (AdIDs::Check_Firebase) logInfo(name);
}

void askForBreak() {
    if (Adscaller::instance) Adscaller::instance->on_levelselection();
}

void askForRunnerBreak() {
    if (Adscaller::instance) Adscaller::instance->on_GP_AD();
}

bool breakOnScreen() {
    const Ref<Adscaller>& ads = Adscaller::instance;
    if (!ads) return false;
    if (ads->interstitialOnScreen()) return true;
    // Our own stays loaded, but hidden, when its picture cannot be had.
    return ads->scenes().isLoaded(FullScreen_IntersController::kScene) &&
           ads->world().first<FullScreen_IntersController>();
}

Routine waitForBreakToClose() {
    // Our own interstitial is a scene, which is only there from the end of the frame that asked for it.
    co_await waitFrame();
    while (breakOnScreen()) co_await waitFrame();
}

bool askForVideo(Component& owner, std::function<void()> onReward) {
    using Broker = MainAdsManagerController;
    if (!Broker::instance) return false;
    // The event does not say which request it answers, so a subscriber left from a video that paid
    // nothing would be paid by this one.
    Broker::removeall_rewardevent();
    Broker::videocomplete.subscribe(owner, [onReward = std::move(onReward)] {
        // Unsubscribing comes before paying: a second report then finds nobody, and a video asked
        // for inside `onReward` keeps its own subscription.
        Broker::removeall_rewardevent();
        onReward();
    });
    return Broker::instance->show_AD_Video();
}

Routine watchVideo(Component& owner, std::function<void()> onReward, std::function<void(bool)> onClosed) {
    // A network may report the reward just after the video has closed.
    constexpr float kLateRewardSeconds = 0.25f;

    // Shared, because the subscription holds `pay` and may outlast this routine's locals.
    const auto rewarded = std::make_shared<bool>(false);
    const auto pay = [rewarded, onReward] {
        *rewarded = true;
        onReward();
    };
    if (askForVideo(owner, pay)) {
        while (videoOnScreen()) co_await waitFrame();
        // Skipped when the reward came while the video was still showing.
        if (!*rewarded) co_await waitRealSeconds(kLateRewardSeconds);
    }
    onClosed(*rewarded);
}

bool videosAreSwitchedOff() { return AdIDs::Ads_Off || !AdIDs::Check_AD_Vd || !MainAdsManagerController::instance; }

bool videoOnScreen() { return Adscaller::instance && Adscaller::instance->videoOnScreen(); }

void openMoreGamesPage() {
    if (Adscaller::instance) Adscaller::instance->moreapps_Link();
}

void openRatingPage() {
    if (Adscaller::instance) Adscaller::instance->rateus_Link();
}

void openPrivacyPage(World& world) {
    if (auto* links = world.tryUse<Links>()) links->open(world.use<AppSettings>().privacy_page);
}

} // namespace brontar::ads
