/*
 * Builds the map's main panel, the question asked before a reset, the loading bar and a holder for
 * an advertisement. The panel's buttons are bound to the menu and to the map, and the menu is
 * given the panel, the bar and the holder to work with. START OVER just opens the question; the
 * reset itself hangs on the button there.
 */
#include "content/scenes/map/MapWindows.h"

#include "content/services/SceneAds.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIManager.h"

namespace brontar::maplevels {
namespace {

// The sound toggle is looked up once, under the map's object, so it must have been added before
// this runs.
Object& addResetQuestion(Object& canvas, UIMapScreens& map) {
    const Window frame = window(canvas, "ResetQuestion", "START OVER?", {680, 400}, kRedTone);
    paragraph(frame.body, "Warning", at(kTop, {0, -76}, {600, 170}),
              "Your rads, charges, upgrades and the levels you bought will be lost. You keep your stars.", 30);
    button(frame.body, "KeepProgress", at(kBottom, {-150, 36}, {270, 80}), kBlueTone, Icon::Back, "KEEP",
           hide(frame.root));
    // A reset also switches the sound back on.
    const Ref<UISoundsToggles> toggle = map.object().getInChildren<UISoundsToggles>();
    // The toggle is applied after the reset in the list, so that it goes by the sound setting the
    // reset leaves behind.
    button(
        frame.body, "ConfirmReset", at(kBottom, {150, 36}, {270, 80}), kRedTone, Icon::Restart, "RESET",
        {action<&UIMapScreens::ResetProgress>(map), action<&UISoundsToggles::applySwitch>(toggle), hide(frame.root)});
    return frame.root;
}

void addLoadingBar(Object& canvas, UIManager& menu) {
    const SliderPanel loading = sliderPanel(canvas, "loading", "loadingSlider");
    menu.loading = loading.root;
    menu.loadingSlider = loading.bar;
    // The advertisement sits inside a hidden group, so showing or hiding the group takes it along.
    menu.Native_Ad = hiddenGroup(canvas, "Native_Ad");
    services::addRectangleAd(*menu.Native_Ad);
}

} // namespace

void addMainPanel(Object& canvas, UIMapScreens& map, UIManager& menu) {
    const Window frame = window(canvas, "MM", "MONSTER MAP", {760, 400});
    menu.MM = frame.root;
    Object& question = addResetQuestion(canvas, map);
    addLoadingBar(canvas, menu);

    int cell = 0;
    // Each call takes the next cell of a grid two columns wide, so the order of the calls below is
    // the layout. The six choices fill three rows, and one put in the middle would move those
    // after it.
    const auto choice = [&](std::string name, Tone tone, Icon which, std::string text, Actions actions) {
        button(frame.body, std::move(name), gridCell(cell++, 2, {330, 84}, {24, 18}, 76), tone, which, std::move(text),
               std::move(actions));
    };
    choice("ToLevels", kGreenTone, Icon::Map, "LEVELS",
           {action<&UIManager::addcall>(menu), hide(frame.root),
            action<&UIManager::LoadObjectAfterLoading>(menu, *map.lvlSel)});
    choice("Gift", kPurpleTone, Icon::Video, "+300 RADS",
           {action<&UIManager::RewardWV>(menu), action<&UIMapScreens::UpdateCash>(map)});
    choice("MoreGames", kBlueTone, Icon::Grid, "MORE GAMES", action<&UIManager::More_Games>(menu));
    choice("RateUs", kBlueTone, Icon::Star, "RATE US", action<&UIManager::Rateus>(menu));
    choice("Reset", kSlateTone, Icon::Restart, "START OVER", show(question));
    choice("Exit", kRedTone, Icon::Exit, "QUIT GAME", action<&UIManager::ExitBtn>(menu));
    closeButton(frame);
}

} // namespace brontar::maplevels
