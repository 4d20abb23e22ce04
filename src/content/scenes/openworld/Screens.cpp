/*
 * Builds the 2D layer of the open world and hands its pieces to the hub, which drives them later
 * through those fields. Counters and buttons go under the HUD, full-screen fades and the loading
 * panel under the curtains, and the pause, death and offer panels under the windows. The buttons
 * call hub methods directly, while panels that must react to being shown carry a component for it.
 * addScreens has to run before the rides are added, because they hide and show the PhonePick
 * button made here.
 */
#include "content/scenes/openworld/Screens.h"

#include "content/services/SceneAds.h"
#include "content/widgets/Widgets.h"
#include "openworld/hub/Curtain.h"
#include "openworld/hub/SmallComponents.h"
#include "smash/citysmash/EnableDisableEvent.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Hub = MainControllerOpenWorld;

// Shared by the three pause buttons, which are all 88 high, so that they stay in one row.
constexpr float kButtonsAboveBottom = 34;

void addCounters(Handles& handles) {
    Hub& hub = handles.hub;
    Object& row = group(handles.roamingHud, "Counters");
    // Offsets are measured from the right edge, leaving a gap of 16 between boxes: Kill_Count
    // covers 108 to 212, Remaining_en 228 to 348 and zone_timer 364 to 510. Widening one means
    // moving those to its left.
    hub.zone_timer = counter(row, "zone_timer", at(kTopRight, {-364, -28}, {146, 50}), Icon::Clock, "10:00");
    hub.Remaining_en = counter(row, "Remaining_en", at(kTopRight, {-228, -28}, {120, 50}), Icon::Person);
    hub.Kill_Count = counter(row, "Kill_Count", at(kTopRight, {-108, -28}, {104, 50}), Icon::Skull);
    // Parented to the HUD itself rather than to the roaming row, so hiding that row does not take
    // this message with it. It starts off and empty.
    hub.Inst_Count = label(handles.hud, "Inst_Count", at(kTopRight, {-108, -88}, {400, 40}), "", 28, kMidRight);
    popIn(*hub.Inst_Count).add<autoDisable>().object().setActive(false);
}

// Makes a hidden cover over the screen, timed by its Curtain: `closeSeconds` is how long it takes
// to close and `holdSeconds` how long it then stays.
Object& addCurtain(Handles& handles, const char* name, Color color, float closeSeconds, float holdSeconds) {
    Object& cover = hiddenGroup(handles.curtains, name);
    backdrop(cover, "Cover", color);
    cover.add<ui::CanvasGroup>();
    Curtain& curtain = cover.add<Curtain>();
    curtain.closeSeconds = closeSeconds;
    curtain.holdSeconds = holdSeconds;
    return cover;
}

void addCurtains(Handles& handles) {
    Hub& hub = handles.hub;
    hub.Fade = addCurtain(handles, "Fade", kInk, 0.9f, 1.3f);
    pulse(icon(*hub.Fade, "Sign", centred({110, 110}), Icon::Door), 0.1f);
    // With no closing time, this one and the next cover the screen at once, as flashes of 0.15 and
    // 0.4 seconds, where Fade takes 0.9 seconds to close.
    hub.Fade2 = addCurtain(handles, "Fade2", kPurpleTone.light, 0, 0.15f);
    hub.Fade3 = addCurtain(handles, "Fade3", kWhite, 0, 0.4f);

    const ProgressPanel progress = progressPanel(handles.curtains, "loading", "loading_slider", "loadingtext2");
    hub.loading = progress.root;
    hub.loading_slider = progress.bar;
    hub.loadingtext2 = progress.percent;
    // Nested in the loading panel and hidden separately, so the ad needs both the panel and this
    // group switched on.
    hub.LoadingP_Native = hiddenGroup(progress.root, "LoadingP_Native");
    services::addRectangleAd(*hub.LoadingP_Native);
}

void addPause(Handles& handles) {
    Hub& hub = handles.hub;
    roundButton(handles.hud, "Pause", at(kTopRight, {-20, -18}, Vec2(kSmallestControl)), kSlateTone, Icon::Pause,
                action<&Hub::DailoguePause>(hub));
    const Window paused = window(handles.windows, "PausePanel", "PAUSED", {640, 360}, kBlueTone);
    hub.PausePanel = paused.root;
    paragraph(paused.body, "Hint", at(kTop, {0, -74}, {560, 130}),
              "Walk up to any parked car, tank or helicopter to take it. Your <color=yellow>phone</color> delivers "
              "vehicles and takes you across town.");
    // Resume goes through the hub instead of just hiding the window, so that whatever
    // DailoguePause set is undone in one place.
    pulse(button(paused.body, "Resume", at(kBottom, {0, kButtonsAboveBottom}, {300, 88}), kGreenTone, Icon::Play,
                 "RESUME", action<&Hub::Resume_btn>(hub)));
    roundButton(paused.body, "Home", at(kBottomLeft, {44, kButtonsAboveBottom}, {88, 88}), kRedTone, Icon::Home,
                action<&Hub::Btn_Main>(hub));
    roundButton(paused.body, "Restart", at(kBottomRight, {-44, kButtonsAboveBottom}, {88, 88}), kBlueTone,
                Icon::Restart, action<&Hub::Restart>(hub));
}

/// It leaves the middle of the screen to the death camera.
void addDeathPanel(Handles& handles) {
    Hub& hub = handles.hub;
    Object& panel = hiddenGroup(handles.windows, "wastedPanel");
    hub.wastedPanel = panel;
    backdrop(panel, "Backdrop", kRedTone.dark.withAlpha(0.25f));
    Object& heading = group(panel, "Heading", at(kTop, {0, -186}, {560, 96}));
    ribbon(popIn(heading), "Title", centred({520, 90}), "KNOCKED OUT!", kRedTone);

    // The buttons start off and are handed to ActiveObjectAfter, so they do not appear together
    // with the heading.
    Object& buttons = group(panel, "WastedBtns", at(kBottom, {0, 70}, {640, 90}));
    popIn(buttons).setActive(false);
    panel.add<ActiveObjectAfter>().WastedBtns = buttons;
    button(buttons, "Home", at(kMidLeft, {0, 0}, {270, 88}), kRedTone, Icon::Home, "MENU", action<&Hub::Btn_Main>(hub));
    // This calls Btn_Restart, whereas the button in the pause window calls Restart; the way to the
    // menu is Btn_Main in both.
    pulse(button(buttons, "Restart", at(kMidRight, {0, 0}, {340, 88}), kGreenTone, Icon::Restart, "PLAY AGAIN",
                 action<&Hub::Btn_Restart>(hub)));
}

// The whole card is the button. The panel is hidden before the delivery runs, and `caption` serves
// as the object's name as well as its text. With cards 270 wide, centres at -148 and 148 leave a
// gap of 26 between them.
void addOfferCard(const Window& offer, float x, Tone tone, Icon which, const char* caption, Action deliver) {
    Object& face = card(offer.body, caption, at(kTop, {x, -126}, {270, 200}), tone);
    icon(face, "Picture", at(kTop, {0, -14}, {150, 120}), which);
    label(face, "Caption", at(kBottom, {0, 18}, {246, 44}), caption);
    makeButton(face, {hide(offer.root), std::move(deliver)});
}

/// Time stands still until it is answered.
void addVehicleOffer(Handles& handles) {
    Hub& hub = handles.hub;
    const Window offer = window(handles.windows, "VehicleOffer", "FREE DELIVERY", {660, 450}, kPurpleTone);
    hub.AdPanels[1] = offer.root;
    // Hung on the enable event, so Delay runs whenever the panel is shown, whoever shows it.
    offer.root.add<EnableDisableEvent>().OnEnableEvent = action<&Hub::Delay>(hub);
    label(offer.body, "Hint", at(kTop, {0, -68}, {580, 44}), "Pick one, and it lands beside you", 28, kCentre,
          kSoftText);
    addOfferCard(offer, -148, kBlueTone, Icon::Car, "SURPRISE CAR", action<&Hub::SpawnCars>(hub));
    addOfferCard(offer, 148, kOrangeTone, Icon::Tank, "TANK OR HELI", action<&Hub::SpawnHeliTabk>(hub));
    // Like the two cards, refusing hides the panel first and then tells the hub, so no answer
    // leaves the panel open.
    button(offer.body, "NoThanks", at(kBottom, {0, 26}, {280, kSmallestControl}), kSlateTone, Icon::Close, "NO THANKS",
           {hide(offer.root), action<&Hub::AdCall>(hub)});
}

} // namespace

void addScreens(Handles& handles) {
    addCounters(handles);
    addCurtains(handles);
    addVehicleOffer(handles);
    addPause(handles);
    addDeathPanel(handles);
    // The phone adds what it does; the first landing brings it up.
    handles.hub.PhonePick =
        roundButton(handles.hud, "PhonePick", at(kTopRight, {-18, -106}, {76, 76}), kPurpleTone, Icon::Phone).object();
    handles.hub.PhonePick->setActive(false);
}

// Each door button sits just below the phone, whose box ends 182 from the top while this one
// starts at 204. Since they all overlap, only one should be switched on at a time.
ui::Button& addDoorButton(Handles& handles, const char* name, bool entering, const char* caption, Actions onClick) {
    ui::Button& door = roundButton(handles.hud, name, at(kTopRight, {-20, -204}, {92, 92}),
                                   entering ? kGreenTone : kRedTone, Icon::Door, std::move(onClick), caption);
    popIn(door).setActive(false);
    return door;
}

} // namespace brontar::openworld
