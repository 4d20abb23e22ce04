// The connectivity gate, and the other full-screen notices of the ads layer. It lasts for the whole run.
// It never polls: a caller that finds the device offline opens it, and time stands still until the player confirms
// while online.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class InternetCK_Handler : public Component {
public:
    static inline Ref<InternetCK_Handler> instance;

    /// Each canvas holds its no-internet panel and its "still offline" alert.
    Ref<Object> WifiCanvasportrait, PanelNoWifiportrait, PanelAlertWifiportait;
    Ref<Object> WifiCanvasLandscape, PanelNoWifiLandscape, PanelAlertWifiLandscape;
    Ref<Object> PanelNoAdPortrait, PanelNoAdLandscape;
    /// Hides the game behind an app-open ad.
    Ref<Object> BlackFScreen;
    Ref<Object> AdBreak;

    bool isNetConnected() const;
    void On_NoWifiCanvas();
    /// Opens the gate if the device is offline, and says whether it did.
    bool stopIfOffline();
    void wifi_okbtn();

    void NoAd_Panel();
    void NoAd_okbtn();
    void BlackScreenOn() { BlackFScreen->setActive(true); }
    void BlackScreenOff() { BlackFScreen->setActive(false); }
    void AdBreakOn() { AdBreak->setActive(true); }
    void AdBreakOff() { AdBreak->setActive(false); }

    void onWake() override;

private:
    Routine DelayCheckConectivity();
    void showNoWifiPanel();
    void showAlerts(bool alerts);
    void close();
};

} // namespace brontar
