/*
 * Plays the opening images as a chain of delayed calls, each step scheduling the next, and ends by
 * loading the menu. Alongside it, a repeating check looks for a required consent form and holds
 * the time scale at 0 until consent is obtained. Several steps also check the connection, and one
 * starts loading an app-open ad while the images run.
 */
#include "ADstuff/StartImagecontroller.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/InternetCK_Handler.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "ADstuff/drivers/AppOpenAds.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Consent.h"
#include "platform/services/Store.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

constexpr int kMenuSceneIndex = 1;
constexpr float kConsentPollSeconds = 1;
constexpr float kShortStepSeconds = 2;
constexpr float kLongStepSeconds = 3;

void trigger(Object& image, const char* name) { image.get<Animator>()->setTrigger(name); }

void showAndFade(Object& image) {
    image.setActive(true);
    trigger(image, StartImagecontroller::kFadeOut);
}

// The answer is dropped: the calling step runs on to its end even when the gate has opened.
void checkConnection() { InternetCK_Handler::instance->stopIfOffline(); }

} // namespace

void StartImagecontroller::onWake() {
    // Marks the opening as played and reads the old value in one go; if it had been played, the
    // menu loads at once and no timeline starts.
    if (std::exchange(firstcount, 1) != 0) {
        scenes().load(kMenuSceneIndex);
        return;
    }
    begin();
    callAfter<&StartImagecontroller::NextImage1>(kShortStepSeconds);
    // Only this call leads on to the rest; `NextImage1` schedules nothing. By the delays, the
    // images change at 2, 4, 6, 8 and 11 seconds, and the menu loads at 14.
    callAfter<&StartImagecontroller::companyimagefadein>(2 * kShortStepSeconds);
}

void StartImagecontroller::onStart() {
    world().screen().neverSleeps = true;
    checkConnection();
}

void StartImagecontroller::begin() {
    PrivacyObj->setActive(false);
    AddLoder->setActive(true);
    NativeBan->setActive(true);
    showAndFade(*startimage);
    // `cancelCalls` in `On_AgreeButton` ends this check too, so it is started here, where both
    // ways into the timeline pass.
    callEvery<&StartImagecontroller::Consentchk>(kConsentPollSeconds, kConsentPollSeconds);
}

void StartImagecontroller::On_AgreeButton() {
    prefs().setInt("Skip_Button", 0);
    prefs().setInt("GDPRConsentAd", 1);
    // The timeline starts over; two at once would each load the menu.
    cancelCalls();
    begin();
    // The restarted timeline leaves out `NextImage1`: the second image comes at 6 seconds and the
    // menu at 16.
    callAfter<&StartImagecontroller::companyimagefadein>(3 * kShortStepSeconds);
}

void StartImagecontroller::On_PrivacyButton() { use<Links>().open(use<AppSettings>().studio_page); }

void StartImagecontroller::Consentchk() {
    if (use<Consent>().status() != Consent::Status::Required) return;
    // The check has done its work once consent is required; repeated, it would start another
    // `ConsentObt` each second.
    cancelCall<&StartImagecontroller::Consentchk>();
    run<&StartImagecontroller::ConsentObt>();
    if (Adscaller::instance && AdmobMedAdscaller::Instance->checkisbanner1)
        AdmobMedAdscaller::Instance->hide_smartbanner1();
    clock().setTimeScale(0);
}

Routine StartImagecontroller::ConsentObt() {
    // Waits in real seconds, since `Consentchk` has set the time scale to 0. No other status ends
    // the loop, so time stays stopped until consent is obtained.
    do co_await waitRealSeconds(kConsentPollSeconds);
    while (use<Consent>().status() != Consent::Status::Obtained);
    clock().setTimeScale(1);
}

void StartImagecontroller::NextImage1() {
    showAndFade(*rend1);
    checkConnection();
}

void StartImagecontroller::companyimagefadein() {
    showAndFade(*rend2);
    trigger(*startimage, kFadeOut);
    // Asked for here, the ad has the remaining 10 seconds of the timeline to load before the menu.
    if (AdIDs::checkopen_ad) AppOpenAdManagerAdMob::Instance(world()).LoadAd();
    callAfter<&StartImagecontroller::NextImage2>(kShortStepSeconds);
}

void StartImagecontroller::NextImage2() {
    startimage->setActive(true);
    rend1->setActive(false);
    rend2->setActive(false);
    checkConnection();
    callAfter<&StartImagecontroller::NextImage3>(kShortStepSeconds);
}

void StartImagecontroller::NextImage3() {
    rend2->setActive(false);
    trigger(*rend2, kFadeIn);
    showAndFade(*rend1);
    callAfter<&StartImagecontroller::NextImage4>(kLongStepSeconds);
}

void StartImagecontroller::NextImage4() {
    showAndFade(*rend2);
    startimage->setActive(false);
    checkConnection();
    callAfter<&StartImagecontroller::NextImage5>(kLongStepSeconds);
}

void StartImagecontroller::NextImage5() {
    checkConnection();
    if (AdmobMedAdscaller::Instance) {
        // The opening's own banner and the medium rectangles go, and the main banners come on,
        // before the menu is loaded.
        AdmobMedAdscaller::Instance->hide_smartbanner1();
        AdmobMedAdscaller::showMainBanners();
        Adscaller::instance->hide_admob_mediumrectangle();
        AdmobMedAdscaller::Instance->hide_admob_mediumrectangle1();
    }
    scenes().load(kMenuSceneIndex);
}

} // namespace brontar
