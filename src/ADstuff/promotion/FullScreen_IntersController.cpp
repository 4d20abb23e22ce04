/*
 * Fills the house interstitial with a cached picture, or unloads its scene at once when promotion
 * is off or not ready, or ads are off. The other medium rectangle makes way first, and closing
 * brings the smart banner back.
 */
#include "ADstuff/promotion/FullScreen_IntersController.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/drivers/Adscaller.h"
#include "platform/scene/Scenes.h"

namespace brontar {

void FullScreen_IntersController::onEnable() {
    attempt([this] {
        blank();
        if (!AdIDs::checkAdIcon || !AdIDs::is_ParsingDone || AdIDs::Ads_Off) return scenes().unload(kScene);
        if (Adscaller::instance->checkisrectangle) Adscaller::instance->hide_admob_mediumrectangle();
        if (const auto entry = chooseFrom(AdIDs::FullInst_list, AdIDs::fullinters_firstload, AdIDs::fullinters_iterate))
            show(*entry, AdIDs::fullinters_linkKey);
    });
}

void FullScreen_IntersController::on_CloseButton() {
    scenes().unload(kScene);
    if (Adscaller::instance) Adscaller::instance->show_admob_smartbanner();
}

} // namespace brontar
