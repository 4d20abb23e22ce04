/*
 * Creates the objects that outlast the startup scene, and wires up the windows of the connectivity
 * gate. The configuration reader is handed on as a recipe, which in turn carries the recipes for
 * the ads objects, so none of these is built here. The gate gets its windows in an upright and a
 * wide form, and chooses among them through the fields filled in here.
 */
#include "ADstuff/AppSettings.h"
#include "ADstuff/InternetCK_Handler.h"
#include "ADstuff/MainAdsManagerController.h"
#include "ADstuff/configuration/FirebaseHandler.h"
#include "ADstuff/configuration/ReaderXMLController.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "ADstuff/promotion/AdIcon_Loader.h"
#include "ADstuff/screens/SceneHooks.h"
#include "content/scenes/startup/StartupScene.h"
#include "content/services/Orders.h"
#include "content/widgets/Widgets.h"
#include "platform/scene/Scenes.h"

namespace brontar::startup {
namespace {

using namespace widgets;
using Gate = InternetCK_Handler;

void buildAdsObject(Object& root) {
    root.add<Adscaller>();
    root.add<AdmobMedAdscaller>();
}

// Runs when the recipe is spawned, so the settings are read at that moment. The two recipes inside
// are only stored on the reader.
void buildReader(Object& root) {
    auto& reader = root.add<ReaderXMLController>();
    reader.encryption_password = root.world().use<AppSettings>().encryption_password;
    reader.AdsCaller = {"AdsCaller", buildAdsObject};
    reader.AdIcon_Loader = {"AdIcon_Loader", [](Object& loader) { loader.add<AdIcon_Loader>(); }};
}

// The words and pictures of a window, apart from its layout, so that both orientations share one
// text.
struct Notice {
    const char* title;
    Icon picture;
    const char* message;
    const char* buttonName;
    const char* caption;
    Icon buttonIcon;
};

constexpr Notice kOffline{"NO INTERNET", Icon::Wifi,  "Please check your connection, then try again.",
                          "WifiRetry",   "TRY AGAIN", Icon::Restart};
constexpr Notice kStillOffline{"STILL OFFLINE", Icon::Warning, "No connection yet. Checking again in a moment...",
                               "WifiRetry",     "TRY AGAIN",   Icon::Restart};
constexpr Notice kNoVideo{"NO VIDEO", Icon::Video, "No video is ready just now. Please try again soon.",
                          "NoAdOk",   "OK",        Icon::Tick};

/// A window that starts switched off. In portrait its picture stands above the words, not beside them.
Object& addNotice(Object& parent, std::string name, bool portrait, const Notice& notice, Action confirm) {
    // Positions are fixed for these two sizes. Across the landscape window's 680, the picture ends
    // at 200 and the message begins at 230, so a wider picture would run into the words.
    const Window shown =
        window(parent, std::move(name), notice.title, portrait ? Vec2{580, 520} : Vec2{680, 380}, kRedTone);
    icon(shown.body, "Picture", portrait ? at(kTop, {0, -70}, {160, 160}) : at(kTopLeft, {50, -74}, {150, 150}),
         notice.picture);
    paragraph(shown.body, "Message", portrait ? at(kTop, {0, -240}, {500, 130}) : at(kTopRight, {-40, -74}, {410, 150}),
              notice.message, 32);
    button(shown.body, notice.buttonName, at(kBottom, {0, 36}, {340, 88}), kGreenTone, notice.buttonIcon,
           notice.caption, std::move(confirm));
    return shown.root;
}

// The gate comes first because the button actions are bound to it. Both offline windows share the
// retry action, and the two video windows share the dismissal.
void addGate(Scene& scene) {
    auto& gate = scene.create("InternetCK_Handler").add<Gate>();
    Object& canvas = screen(gate.object(), "GateCanvas", services::kGateOrder);
    const Action retry = action<&Gate::wifi_okbtn>(gate), dismiss = action<&Gate::NoAd_okbtn>(gate);

    gate.AdBreak = toast(canvas, "AdBreak", "Short break. Back in a moment!", Icon::Clock);
    gate.PanelNoAdPortrait = addNotice(canvas, "PanelNoAdPortrait", true, kNoVideo, dismiss);
    gate.PanelNoAdLandscape = addNotice(canvas, "PanelNoAdLandscape", false, kNoVideo, dismiss);

    // The offline windows are nested in a hidden group for each orientation. Group and window both
    // start switched off, so both have to be switched on before anything is seen.
    Object& upright = hiddenGroup(canvas, "WifiCanvasportrait");
    gate.WifiCanvasportrait = upright;
    gate.PanelNoWifiportrait = addNotice(upright, "PanelNoWifiportrait", true, kOffline, retry);
    gate.PanelAlertWifiportait = addNotice(upright, "PanelAlertWifiportait", true, kStillOffline, retry);

    Object& wide = hiddenGroup(canvas, "WifiCanvasLandscape");
    gate.WifiCanvasLandscape = wide;
    gate.PanelNoWifiLandscape = addNotice(wide, "PanelNoWifiLandscape", false, kOffline, retry);
    gate.PanelAlertWifiLandscape = addNotice(wide, "PanelAlertWifiLandscape", false, kStillOffline, retry);

    // The black cover has a canvas of its own, because at order 90 it must hide the gate's windows
    // at 75 and the ad strip at 80, yet stay below the ad card at 100.
    gate.BlackFScreen =
        backdrop(screen(gate.object(), "CoverCanvas", services::kAdCoverOrder), "BlackFScreen", kBlack).object();
    // Left on, it would black out the whole screen from the first frame.
    gate.BlackFScreen->setActive(false);
}

} // namespace

void addLastingServices(Scene& scene) {
    // Made at every visit, because it comes before the test for an existing gate.
    scene.create("Mainplayprefab").add<Mainplayprefab>().xml_Readerobj = {"ReaderXMLController", buildReader};
    // A later visit finds the rest still there.
    if (Gate::instance) return;
    // The gate's instance stands for all three objects from here on, so anything added below is
    // also made only once, and anything needed at each visit belongs above the test.
    addGate(scene);
    scene.create("MainAdsManagerController").add<MainAdsManagerController>();
    scene.create("FirebaseHandler").add<FirebaseHandler>();
}

} // namespace brontar::startup
