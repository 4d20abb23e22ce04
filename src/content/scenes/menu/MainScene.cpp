/*
 * Assembles the main menu scene: the city behind it, the controller, a canvas with five panels,
 * the progress and notice overlays, and the ad services. Menu is the hub, since the fill functions
 * store their objects in its fields and bind buttons to its methods. The controller and the panels
 * therefore come first, the contents next, and the services last, because they attach to objects
 * made before them. Panels start hidden, and buttons move between them through goTo.
 */
#include "content/scenes/menu/MainScene.h"

#include "ADstuff/MobileQualityManager.h"
#include "ADstuff/screens/AdPanels.h"
#include "ADstuff/screens/SceneHooks.h"
#include "content/scenes/loading/LoadingScreen.h"
#include "content/scenes/menu/Parts.h"
#include "content/services/SceneAds.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Branding.h"
#include "content/widgets/Motion.h"
#include "frame/ManualCameraClipping.h"
#include "frame/SceneLink.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace brontar::menu {
namespace {

using namespace widgets;

void fillFirstPanel(Menu& menu) {
    Object& panel = *menu.Panels.at(Menu::kFirstPanel);
    Object& column = addTitleColumn(panel);
    pulse(button(column, "Play", centred({400, 120}, {0, -50}), kGreenTone, Icon::Play, "PLAY",
                 goTo(menu, Menu::kModePanel)),
          0.03f);
    // The link that opens the scene gets an object of its own under the controller, so it does not
    // depend on which panel is showing.
    button(column, "Monsters", centred({340, 80}, {0, -176}), kOrangeTone, Icon::Monster, "MONSTERS",
           action<&SceneLink::Open>(menu.object().create("MonstersLink").add<SceneLink>(), "Brontar_GamePlay"));

    menu.MMText = addCash(panel, "MMText");
    button(panel, "FreeCash", at(kTopRight, {-28, -100}, {210, kSmallestControl}), kPurpleTone, Icon::Video,
           "+" + toText(Menu::kRewardCash),
           {action<&Menu::Watchvideo250>(menu), action<&Menu::Watchvideo>(menu, Menu::kCashReward)});
    roundButton(panel, "More", at(kBottomRight, {-132, 84}, {76, 76}), kBlueTone, Icon::Info,
                goTo(menu, Menu::kMorePanel), "MORE");
    RateUs& rateUs = services::addRateUs(menu.object().scene());
    roundButton(panel, "Rate", at(kBottomRight, {-232, 84}, {76, 76}), kOrangeTone, Icon::Star,
                action<&RateUs::ShowRateUsPanel>(rateUs), "RATE");
    services::addPromotedIcon(panel, at(kTopRight, {-44, -204}, {120, 120}));
    // The way out is the exit break's place: its ad shows while the exit bar runs, before the question.
    roundButton(panel, "Exit", at(kBottomRight, {-32, 84}, {76, 76}), kRedTone, Icon::Exit,
                {action<&Menu::OnExit>(menu), services::adHook<&Adscaller::on_exit_AD>(menu.world())}, "EXIT");
}

void fillMorePanel(Menu& menu) {
    const Window more = window(*menu.Panels.at(Menu::kMorePanel), "MoreWindow", "MORE", {540, 514}, kBlueTone);
    // The panel does the showing and hiding, so the window inside it stays on. Left hidden, it
    // would give an empty panel.
    more.root.setActive(true);
    // Leaves for the first panel instead of hiding the window, which would then be missing at the
    // next visit.
    closeButton(more, goTo(menu, Menu::kFirstPanel));
    const auto row = [](int index) { return gridCell(index, 1, {420, 84}, {0, 20}, 76); };
    button(more.body, "RateUs", row(0), kGreenTone, Icon::Star, "RATE US", action<&Menu::RateUS>(menu));
    button(more.body, "MoreGames", row(1), kOrangeTone, Icon::Grid, "MORE GAMES", action<&Menu::MoreGames>(menu));
    button(more.body, "Privacy", row(2), kBlueTone, Icon::Shield, "PRIVACY", action<&Menu::Privacy>(menu));
    // The guide is built on the panel, not in this window's body, so it opens as a window of its
    // own above the list.
    button(more.body, "HowToPlay", row(3), kTealTone, Icon::Info, "HOW TO PLAY",
           addGuide(*menu.Panels.at(Menu::kMorePanel)));
}

void fillExitPanel(Menu& menu) {
    const Window exit = window(*menu.Panels.at(Menu::kExitPanel), "ExitWindow", "LEAVING?", {640, 400}, kRedTone);
    // Stays on inside its panel, as the MORE window does.
    exit.root.setActive(true);
    icon(exit.body, "Monster", at(kTopLeft, {44, -70}, {170, 170}), Icon::Monster);
    paragraph(exit.body, "Question", at(kTopRight, {-36, -70}, {380, 170}),
              "The city is still standing. Do you really want to quit?", 34);
    button(exit.body, "Quit", at(kBottom, {-146, 36}, {260, 88}), kRedTone, Icon::Exit, "QUIT",
           action<&Menu::QuitYEs>(menu));
    // Plays the click step first and then changes the panel.
    button(exit.body, "Stay", at(kBottom, {146, 36}, {260, 88}), kGreenTone, Icon::Play, "STAY",
           {action<&Menu::ButtonClick>(menu), goTo(menu, Menu::kFirstPanel)});
}

/// The controller has two progress panels but one bar, so they share the picture that holds it.
void addProgressPanels(Menu& menu, Object& canvas) {
    const ProgressPanel shared = progressPanel(canvas, "ProgressPicture", "loading_slider", "Percent");
    // The shared percentage is switched off, because each of the two panels below brings its own.
    shared.percent.object().setActive(false);
    menu.loading_slider = shared.bar;

    // Makes a hidden panel tied to the shared picture through ShownTogether, and stores its
    // percentage in the field passed by reference. Without the companion the panel would show its
    // number and no bar.
    const auto panelWith = [&](const char* name, const char* percentName, Ref<ui::Text>& percent) -> Object& {
        Object& panel = hiddenGroup(canvas, name);
        panel.add<ShownTogether>().companion = shared.root;
        percent = progressPercent(panel, percentName);
        return panel;
    };
    // The names of the two panels and their texts differ mostly in capitals. Both the field and
    // the object name must match in each line.
    menu.LoadingPanel = panelWith("LoadingPanel", "Loadingtext", menu.Loadingtext);
    menu.loading = panelWith("loading", "loadingtext", menu.loadingtext);

    // A hidden place with a tip at its top. The tip itself is switched on, so showing the place is
    // enough to show both. addServices later puts a rectangle ad on each of the two.
    const auto adPlace = [&](const char* name, const char* tip) -> Object& {
        Object& place = hiddenGroup(canvas, name);
        toast(place, "Tip", tip, Icon::Bolt, at(kTop, {0, -56}, {820, 68})).setActive(true);
        return place;
    };
    menu.LoadingP_Native = adPlace("LoadingP_Native", "Cash buys new monsters, and more speed and health.");
    menu.P_native = adPlace("P_native", "Reach every target before your health runs out.");
}

// Twelve coins pop up one after another on a turning wheel around a chest. The group starts hidden
// and is handed to Menu as CoinAnim.
Object& addCoinShower(Object& canvas) {
    constexpr int kCoins = 12;
    Object& shower = hiddenGroup(canvas, "CoinAnim");
    // It holds the player here until the cash has been paid.
    backdrop(shower);
    Object& wheel = spin(group(shower, "Coins", centred({0, 0})), 70);
    for (int i = 0; i < kCoins; ++i) {
        // Coins stand 30 degrees apart, clockwise from the top: coin 0 is at (0, 220) and coin 3
        // at (220, 0). The last one starts 0.07 * 11 = 0.77 seconds after the first.
        const float angle = 2 * kPi * float(i) / kCoins;
        popIn(icon(wheel, "Coin", centred({84, 84}, Vec2{std::sin(angle), std::cos(angle)} * 220.0f), Icon::Coin),
              0.07f * float(i));
    }
    pulse(icon(shower, "Chest", centred({190, 190}, {0, 44}), Icon::Chest), 0.06f);
    label(shower, "Amount", centred({300, 90}, {0, -90}), "+" + toText(Menu::kRewardCash), 80, kCentre, kGoldText);
    return shower;
}

// Makes the messages that lie over the panels: the coin shower, the note that no video is ready,
// and a window for a scene that fails to load.
void addNotices(Menu& menu, Object& canvas) {
    menu.CoinAnim = addCoinShower(canvas);
    // Above the close button of a window that may be opened while it lasts.
    menu.NoVideo =
        toast(canvas, "NoVideo", "No video is ready. Try again soon.", Icon::Video, at(kTop, {0, -14}, {620, 72}));

    const Window missing = window(canvas, "SceneMissing", "SORRY", {600, 330}, kRedTone);
    paragraph(missing.body, "Message", at(kTop, {0, -64}, {520, 120}), "That part of the game could not be loaded.",
              32);
    button(missing.body, "Dismiss", at(kBottom, {0, 36}, {260, 84}), kBlueTone, Icon::Back, "BACK", hide(missing.root));
    // The name of the failed scene is not used. The capture is bound to the window's object and
    // not to the local `missing`, so it still holds after this function returns.
    menu.scenes().loadFailed.subscribe(missing.root,
                                       [&root = missing.root](std::string_view) { root.setActive(true); });
}

// Runs after the panels and the two ad places exist, since it dereferences them to attach its
// components.
void addServices(Scene& scene, Menu& menu) {
    Object& quality = services::addQualityManager(scene);
    // The check is put off through AfterConfiguration instead of being called here. The manager
    // must already be on the object, because the action binds to it.
    quality.add<AfterConfiguration>().actions =
        action<&MobileQualityManager::checkstringadmob>(quality.get<MobileQualityManager>());

    scene.create("MenuAds").add<MainMenuadloader>();
    menu.Panels.at(Menu::kLevelPanel)->add<Levelselectionprefab>();
    menu.Panels.at(Menu::kLevelPanel)->add<Banner1>();
    menu.Panels.at(Menu::kExitPanel)->add<AdmobNativeController>();
    services::addRectangleAd(*menu.LoadingP_Native);
    services::addRectangleAd(*menu.P_native);
}

} // namespace

// The order matters: filling a panel needs the controller and the list of panels, and addServices
// needs the ad places from addProgressPanels.
void buildMainScene(Scene& scene) {
    sounds::addBank(scene, sounds::kMenuMusic);
    Object& eye = addCityView(scene);
    // Takes the distance from the camera just built, so it follows kViewReach in the city view.
    eye.add<ManualCameraClipping>().defaultClipDistance = eye.get<Camera>()->farClip;

    auto& menu = scene.create("MainMenuController").add<Menu>();
    Object& canvas = screen(scene, "MenuCanvas");
    sounds::clickThroughBank(canvas);
    // Menu's panel constants are indices into this list, so its order must match them. A name
    // moved here would put one panel's contents into another.
    for (const char* name : {"MorePanel", "LevelPanel", "FirstPanel", "ExitPanel", "ModePanel"})
        menu.Panels.emplace_back(hiddenGroup(canvas, name));
    fillFirstPanel(menu);
    fillMorePanel(menu);
    fillExitPanel(menu);
    fillModePanel(menu);
    fillLevelPanel(menu);
    addProgressPanels(menu, canvas);
    addNotices(menu, canvas);
    addServices(scene, menu);

    loading::addLoadingScreen(scene);
}

} // namespace brontar::menu
