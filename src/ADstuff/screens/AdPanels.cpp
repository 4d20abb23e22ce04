/*
 * Shows ads when their panels are enabled and takes them down when they are disabled, through the
 * two shared objects `Adscaller` and `AdmobMedAdscaller`. Showing depends on `Ads_Off` but hiding
 * does not, so an ad that is up when ads are turned off still goes away with its panel.
 */
#include "ADstuff/screens/AdPanels.h"

#include "ADstuff/AdLog.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"

namespace brontar {
namespace {

// The panels dereference either object after this one test, so both must exist.
bool hasAdsObject() { return Adscaller::instance && AdmobMedAdscaller::Instance; }

} // namespace

void Banner1::onEnable() {
    if (AdIDs::Ads_Off || !hasAdsObject()) return;
    attempt([] {
        AdmobMedAdscaller& direct = *AdmobMedAdscaller::Instance;
        if (direct.checkisbanner1) direct.show_smartbanner1();
        else direct.request_admob_smartbanner1();
    });
}

void Banner1::onDisable() {
    if (hasAdsObject()) AdmobMedAdscaller::Instance->hide_smartbanner1();
}

void AdsFBNativeADs::onEnable() {
    if (AdIDs::Ads_Off) return;
    attempt([this] {
        const bool shown = hasAdsObject() && showRectangle();
        if (Adicon) Adicon->setActive(!shown);
    });
}

bool AdsFBNativeADs::showRectangle() {
    AdmobMedAdscaller& direct = *AdmobMedAdscaller::Instance;
    Adscaller& mediated = *Adscaller::instance;
    // The direct rectangle comes first and the mediated one is the fallback. With neither, no
    // banner is hidden and `Adicon` is shown.
    if (direct.checkisrectangle1) direct.show_admob_mediumrectangle1();
    else if (mediated.checkisrectangle) mediated.show_admob_mediumrectangle();
    else return false;

    if (direct.checkisbanner2) direct.hide_admob_smartbanner2();
    else if (mediated.checkisbanner && !AdIDs::checkinter_connect) mediated.hide_admob_smartbanner();
    return true;
}

void AdsFBNativeADs::onDisable() {
    if (Adicon) Adicon->setActive(false);
    if (!hasAdsObject()) return;
    // Which rectangle was shown is not recorded, so both are hidden.
    AdmobMedAdscaller::Instance->hide_admob_mediumrectangle1();
    Adscaller::instance->hide_admob_mediumrectangle();
    Adscaller::instance->InappCrossBanner();
}

void AdmobNativeController::onEnable() {
    if (!AdIDs::Ads_Off && hasAdsObject()) attempt([] { Adscaller::instance->show_admob_mediumrectangle(); });
}

void AdmobNativeController::onDisable() {
    if (hasAdsObject()) Adscaller::instance->hide_admob_mediumrectangle();
}

} // namespace brontar
