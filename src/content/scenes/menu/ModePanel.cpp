/*
 * Fills the menu's mode panel with a row of four cards and the windows that belong to the open
 * world. fillModePanel is the way in: it adds the header and the cash counter, then calls one
 * builder for each card. The builders share the frame from addCard and leave marks, gates and
 * counters in the controller's fields. Presses go back to the controller as actions bound here.
 * The panels that those actions name are looked up during building, so the controller's Panels
 * must be filled beforehand.
 */
#include "content/scenes/loading/LoadingScreen.h"
#include "content/scenes/menu/Parts.h"
#include "frame/ScaleManModeStatUi.h"
#include "frame/SceneLink.h"
#include "frame/SharedKeys.h"

namespace brontar::menu {
namespace {

using namespace widgets;

// The lower part of a card is tight. The picture ends 70 + 248 = 318 below the top, which leaves
// 182 of the 500. The button takes 20 to 98 from the bottom and the blurb 104 to 174, so 8 remain
// below the picture.
constexpr Vec2 kCardSize{284, 500};
constexpr float kCardGap = 22, kPictureSide = 248, kPictureTop = 70;
constexpr float kWorldLoadingSeconds = 2.5f;

Place picturePlace() { return at(kTop, {0, -kPictureTop}, Vec2(kPictureSide)); }
// Ends flush with the picture's lower edge whatever the height: 92 gives an offset of 92 - 70 -
// 248 = -226, so the band runs from 226 to 318 below the card's top.
Place pictureFoot(float height) { return at(kTop, {0, height - kPictureTop - kPictureSide}, {kPictureSide, height}); }
Place blurbPlace() { return at(kBottom, {0, 104}, {256, 70}); }
Place buttonPlace() { return at(kBottom, {0, 20}, {244, 78}); }

Object& addCard(Object& row, Mode mode, std::string name, std::string title, std::string blurb, Tone tone) {
    // The mode's value is its column, so the order of the enum is also the order of the cards
    // along the row.
    const Place place = gridCell(int(mode), 4, kCardSize, {kCardGap, 0});
    Object& body = popIn(card(row, std::move(name), place, tone));
    label(body, "Name", at(kTop, {0, -14}, {256, 52}), std::move(title), 34);
    addIllustration(body, picturePlace(), mode);
    paragraph(body, "Blurb", blurbPlace(), std::move(blurb), 24);
    return body;
}

/// A band across the foot of the picture, which says what opens the mode.
void addLockBand(Object& gate, std::string reason) {
    Object& band = patch(gate, "LockBand", pictureFoot(92), kInk.withAlpha(0.86f), 18).object();
    icon(band, "Lock", at(kMidLeft, {6, 0}, {48, 48}), Icon::Lock);
    paragraph(band, "Reason", stretch(58, 3, 6, 3), std::move(reason), kSmallestText, kMidLeft);
}

/// Draws the eye to a card.
Object& addMark(Object& body, std::string name) {
    // The negative inset sets the frame 7 outside the card, and the clear fill keeps the card
    // visible through it.
    Object& mark = shape(body, std::move(name), stretch(-7), {35, kClear, kClear, 7, kGoldText}).object();
    pulse(icon(mark, "Star", at(kTopLeft, {-16, 22}, {60, 60}), Icon::Star), 0.1f);
    return mark;
}

ui::Button& addPlayButton(Object& body, std::string name, Actions onClick) {
    return button(body, std::move(name), buttonPlace(), kGreenTone, Icon::Play, "PLAY", std::move(onClick));
}

// The mode is chosen first, so that it is already set when the loading steps run.
Actions start(Menu& menu, int mode) {
    return {action<&Menu::SelectMode>(menu, mode), action<&Menu::LoadingOn>(menu),
            action<&Menu::ActivateLoadedScene>(menu)};
}

void addRunner(Menu& menu, Object& row) {
    Object& body =
        addCard(row, Mode::Runner, "RunnerCard", "GIANT RUN", "Grow, shrink and outrun your rival", kBlueTone);
    Object& band = patch(body, "RunnerProgress", pictureFoot(48), kInk.withAlpha(0.86f), 18).object();
    auto& progress = band.add<ScaleManModeStatUi>();
    icon(band, "Flag", at(kMidLeft, {8, 0}, {36, 36}), Icon::Flag);
    progress.lvlCompleted = label(band, "lvlCompleted", at(kMidLeft, {44, 0}, {44, 40}), "0", 26);
    progress.lvlProgressBar = bar(band, "lvlProgressBar", at(kMidRight, {-12, 0}, {144, 22}), kGreenTone, 0);
    progress.lvlProgressBar->object().parent()->get<ui::Image>()->shape.outline = kSoftText;
    menu.Mode1Sel = addMark(body, "Mode1Sel");
    pulse(addPlayButton(body, "PlayRunner", start(menu, kRunnerMode)), 0.025f);
}

void addCitySmash(Menu& menu, Object& row) {
    Object& body = addCard(row, Mode::CitySmash, "CityCard", "CITY SMASH",
                           toText(kCityLevelCount) + " levels of pure destruction", kRedTone);
    menu.Mode_Starbtn = addPlayButton(body, "Mode_Starbtn",
                                      {action<&Menu::SelectMode>(menu, kCitySmashMode),
                                       action<&Menu::EnablePanels>(menu, menu.Panels.at(Menu::kLevelPanel)),
                                       action<&Menu::AdCall>(menu)})
                            .object();
    // The card starts out locked: the play button is off, and the gate below puts the video button
    // in the same place.
    menu.Mode_Starbtn->setActive(false);

    Object& gate = group(body, "videoad");
    menu.videoad = gate;
    addLockBand(gate, "Watch " + toText(Menu::kPressesForCitySmash) + " videos to unlock");
    Object& video = button(gate, "CityVideo", buttonPlace(), kPurpleTone, Icon::Video, " ",
                           {action<&Menu::UnlockModeBtn>(menu), action<&Menu::ModeUnlockWV>(menu)})
                        .object();
    menu.txt = video.getInChildren<ui::Text>();
    menu.txt->object().name = "txt";
}

void addMonsterMap(Menu& menu, Object& row) {
    Object& body =
        addCard(row, Mode::MonsterMap, "MapCard", "MONSTER MAP", "Win stars and take on the army", kTealTone);
    menu.Mode2Sel = addMark(body, "Mode2Sel");
    // As built, the runner's card is the marked one and this one is plain.
    menu.Mode2Sel->setActive(false);
    addPlayButton(body, "PlayMap", start(menu, kMonsterMapMode));

    // Its video button lies over the play button.
    Object& gate = group(body, "Mode2Lock");
    menu.Mode2Lock = gate;
    addLockBand(gate, "Watch " + toText(Menu::kVideosForMonsterMap) + " videos, or win " +
                          toText(Menu::kCityLevelsForMonsterMap) + " city levels");
    Object& video =
        button(gate, "MapVideo", buttonPlace(), kPurpleTone, Icon::Video, "", action<&Menu::CompainDoubleRV>(menu))
            .object();
    // Moves the icon to the left to make room for the count: it ends 16 + 52 = 68 from the
    // button's left edge, and the count's box begins at 80. The lookup relies on the button naming
    // its picture "Icon".
    video.findChild("Icon")->get<ui::Rect>()->setPlace(at(kMidLeft, {16, 3}, {52, 52}));
    // Two labels read as one count. This one ends 18 right of the centre (-12 + 30) and the next
    // begins at 21 (56 - 35). Both are aligned towards that gap, so a longer number grows to the
    // left and the total stays put.
    menu.watchVideoText = label(video, "watchVideoText", centred({60, 60}, {-12, 3}), "0", 34, kMidRight);
    label(video, "Needed", centred({70, 60}, {56, 3}), "/ " + toText(Menu::kVideosForMonsterMap), 34, kMidLeft);
}

void addOpenWorld(Menu& menu, Object& row) {
    Object& body =
        addCard(row, Mode::OpenWorld, "WorldCard", "OPEN WORLD", "Drive, fly and roam a living city", kPurpleTone);
    // Its play button is the gate: it opens the entry, or the alert while the open world is shut.
    addPlayButton(body, "PlayWorld", action<&Menu::Modeunlockingcheck>(menu));
}

/// A window with a mode's picture, a message and one button, which closes it after its own actions.
Object& addInvitation(Object& panel, std::string name, std::string title, Mode mode, std::string message,
                      std::string buttonName, std::string caption, Icon which, Actions onClick = {}) {
    const Window shown = window(panel, std::move(name), std::move(title), {760, 370}, kPurpleTone);
    closeButton(shown);
    addIllustration(shown.body, at(kBottomLeft, {40, 44}, Vec2(kPictureSide)), mode);
    paragraph(shown.body, "Message", at(kTopRight, {-36, -76}, {410, 140}), std::move(message), 30);
    // With the default empty list, as for the alert, the button does no more than hide the window.
    button(shown.body, std::move(buttonName), at(kBottomRight, {-66, 44}, {350, 88}), kGreenTone, which,
           std::move(caption), Actions(hide(shown.root)).add(onClick));
    return shown.root;
}

void addOpenWorldWindows(Menu& menu, Object& panel) {
    menu.Mode2Alert = addInvitation(panel, "Mode2Alert", "STILL LOCKED", Mode::Runner,
                                    "Reach <color=yellow>level " + toText(Menu::kRunnerLevelForOpenWorld) +
                                        "</color> of Giant Run to unlock the open world.",
                                    "AlertOk", "OK", Icon::Tick);

    // The link has an object of its own under the menu's, apart from the window that the same
    // button hides.
    auto& link = menu.object().create("OpenWorldLink").add<SceneLink>();
    menu.Startopenworld =
        addInvitation(panel, "Startopenworld", "OPEN WORLD", Mode::OpenWorld,
                      "Sky-dive into the city, take any ride, and find the monster's portal.", "EnterWorld", "DIVE IN",
                      Icon::Play, action<&SceneLink::Open>(link, "OpenWorld"));
    link.display = loading::addLoadingFill(
        panel, "WorldLoading", kWorldLoadingSeconds,
        {"Paving the streets", "Fuelling the cars", "Waking the police", "Packing your parachute", "Ready to jump!"});
}

} // namespace

void fillModePanel(Menu& menu) {
    Object& panel = *menu.Panels.at(Menu::kModePanel);
    addHeader(panel, "CHOOSE A MODE", goTo(menu, Menu::kFirstPanel));
    menu.CashText = addCash(panel, "CashText");

    // Four cards and three gaps take 4 x 284 + 3 x 22 = 1202, which fits the row's 1240.
    Object& row = group(panel, "Cards", centred({1240, kCardSize.y}, {0, -26}));
    addRunner(menu, row);
    addCitySmash(menu, row);
    addMonsterMap(menu, row);
    addOpenWorld(menu, row);
    addOpenWorldWindows(menu, panel);
}

} // namespace brontar::menu
