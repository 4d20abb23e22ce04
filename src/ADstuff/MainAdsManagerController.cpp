/*
 * Turns a request for a video into a connectivity check, a call to the driver and, if that has
 * nothing, a notice. The driver's reward comes back through `give_Reward`, which raises the shared
 * event.
 */
#include "ADstuff/MainAdsManagerController.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/InternetCK_Handler.h"
#include "ADstuff/drivers/Adscaller.h"
#include "ADstuff/promotion/FullScreen_IntersController.h"
#include "platform/scene/Scenes.h"

namespace brontar {

void MainAdsManagerController::onStart() {
    instance = this;
    object().keepAcrossScenes();
}

bool MainAdsManagerController::show_AD_Video() {
    if (AdIDs::Ads_Off || !AdIDs::Check_AD_Vd) return false;
    bool shown = false;
    const auto ask = [&] {
        if (InternetCK_Handler::instance->stopIfOffline()) return;
        shown = Adscaller::instance->ShowRewardedAd();
        if (!shown) InternetCK_Handler::instance->NoAd_Panel();
    };
    // An exception leaves `shown` false, so the caller gets an ordinary refusal.
    if (!attempt(ask)) logInfo("NoAd");
    return shown;
}

void MainAdsManagerController::give_Reward() {
    logInfo("Manager Controller Give Reward.");
    videocomplete.raise();
}

void MainAdsManagerController::show_My_InsterAd() {
    if (!AdIDs::is_ParsingDone || !(AdIDs::fullinters_iterate || AdIDs::fullinters_firstload)) return;
    // One at a time, and a load only shows at the end of its frame.
    const bool justAsked = std::exchange(houseAdFrame_, clock().frame()) == clock().frame();
    if (justAsked || scenes().isLoaded(FullScreen_IntersController::kScene)) return;
    Adscaller::instance->hide_smartbanner();
    Adscaller::instance->hide_admob_mediumrectangle();
    scenes().load(FullScreen_IntersController::kScene, LoadMode::Additive);
}

} // namespace brontar
