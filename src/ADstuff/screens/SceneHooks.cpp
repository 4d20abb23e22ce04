/*
 * Ties the ads layer to scene events: a scene that wakes, starts or is enabled brings the banner
 * back, and the configuration reader is spawned, or asked for the ads object, where that is still
 * needed.
 */
#include "ADstuff/screens/SceneHooks.h"

#include "ADstuff/Ads.h"
#include "ADstuff/configuration/ReaderXMLController.h"
#include "ADstuff/drivers/Adscaller.h"

namespace brontar {
namespace {

void showBanner() {
    if (Adscaller::instance) Adscaller::instance->show_smartbanner();
}

} // namespace

void Mainplayprefab::onWake() {
    if (onetime) world().spawn(xml_Readerobj);
}

void Mainplayprefab::onStart() {
    clock().setTimeScale(1);
    showBanner();
    // `onWake` needs the flag still true to spawn the reader, so it is cleared here, and the first
    // start asks for no break.
    if (!std::exchange(onetime, false)) ads::askForBreak();
}

void Gameplayprefab::onWake() { showBanner(); }

void MainMenuadloader::onEnable() {
    clock().setTimeScale(1);
    showBanner();
    if (!Adscaller::instance && ReaderXMLController::instance) ReaderXMLController::instance->start_adscallerobj();
}

Routine AfterConfiguration::awaitConfiguration() {
    while (ReaderXMLController::instance && ReaderXMLController::instance->downloading()) co_await waitFrame();
    actions.run();
}

} // namespace brontar
