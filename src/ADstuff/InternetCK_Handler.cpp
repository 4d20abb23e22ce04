/*
 * Opens and closes the offline gate by setting the time scale and switching panels in a portrait
 * and a landscape canvas. The confirm button either closes the gate or shows the alert and starts
 * one delayed recheck, which closes it or brings the first panel back.
 */
#include "ADstuff/InternetCK_Handler.h"

#include "platform/services/Device.h"

namespace brontar {
namespace {
constexpr float kRecheckSeconds = 5;
}

void InternetCK_Handler::onWake() {
    instance = this;
    object().keepAcrossScenes();
}

bool InternetCK_Handler::isNetConnected() const { return use<Device>().online(); }

void InternetCK_Handler::On_NoWifiCanvas() {
    clock().setTimeScale(0);
    showNoWifiPanel();
}

bool InternetCK_Handler::stopIfOffline() {
    if (isNetConnected()) return false;
    On_NoWifiCanvas();
    return true;
}

void InternetCK_Handler::wifi_okbtn() {
    if (isNetConnected()) return close();
    showAlerts(true);
    run<&InternetCK_Handler::DelayCheckConectivity>();
}

Routine InternetCK_Handler::DelayCheckConectivity() {
    // Real seconds, because the gate has set the time scale to 0.
    co_await waitRealSeconds(kRecheckSeconds);
    if (isNetConnected()) close();
    else showNoWifiPanel();
}

void InternetCK_Handler::showNoWifiPanel() {
    // The orientation is read on each showing, so a recheck after the screen has turned switches
    // to the other canvas.
    const bool portrait = world().screen().portrait();
    showAlerts(false);
    WifiCanvasportrait->setActive(portrait);
    WifiCanvasLandscape->setActive(!portrait);
}

// Sets both canvases alike; which one is seen depends on the canvas that `showNoWifiPanel`
// switched on.
void InternetCK_Handler::showAlerts(bool alerts) {
    PanelAlertWifiportait->setActive(alerts);
    PanelAlertWifiLandscape->setActive(alerts);
    PanelNoWifiportrait->setActive(!alerts);
    PanelNoWifiLandscape->setActive(!alerts);
}

void InternetCK_Handler::close() {
    // A recheck left running would later set the time going under whatever has paused it since.
    stop<&InternetCK_Handler::DelayCheckConectivity>();
    clock().setTimeScale(1);
    WifiCanvasportrait->setActive(false);
    WifiCanvasLandscape->setActive(false);
    showAlerts(false);
}

void InternetCK_Handler::NoAd_Panel() {
    (world().screen().portrait() ? PanelNoAdPortrait : PanelNoAdLandscape)->setActive(true);
}

void InternetCK_Handler::NoAd_okbtn() {
    PanelNoAdPortrait->setActive(false);
    PanelNoAdLandscape->setActive(false);
}

} // namespace brontar
