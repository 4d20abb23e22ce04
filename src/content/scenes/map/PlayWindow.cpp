// The windows of a single level: the one that starts it and the one that sells it.
#include "content/scenes/map/MapWindows.h"

#include "maplevels/ui/UIWindowLockeds.h"
#include "maplevels/ui/UIWindowPlays.h"

namespace brontar::maplevels {
namespace {

// Four cards and three gaps take 4 * 250 + 3 * 14 = 1042 of the window's 1100, so a wider card
// needs a wider window.
constexpr Vec2 kCardSize{250, 440};
const Place kStartPlace = at(kBottom, {0, 18}, {206, 80});

// The number of marks already in modeSel gives the card its column, and the mark added at the end
// moves the next card on. The order of calls therefore settles both the place in the window and
// the index in modeSel, and each card must add exactly one mark.
Object& addCard(const Window& frame, UIWindowPlays& play, std::string title, Tone tone, UIPlaces portrait) {
    const Place place = gridCell(int(play.modeSel.size()), 4, kCardSize, {14, 0}, 66);
    Object& body = card(frame.body, title, place, tone);
    // Clear of the portrait below it, which may be a button.
    label(body, "Name", at(kTop, {0, -12}, {220, 40}), std::move(title), 34);
    monsterPicture(body, at(kTop, {0, -54}, {110, 110}), portrait);
    Object& mark = icon(body, "Chosen", at(kTopRight, {-14, -62}, {44, 44}), Icon::Tick).object();
    mark.setActive(false);
    play.modeSel.emplace_back(mark);
    return body;
}

// The window's component is itself the StarRows that the stars are linked into. The portrait's
// place tells the monster picture which of the window's pictures it is.
Object& addDifficulty(const Window& frame, UIWindowPlays& play, LevelModeEnums mode, UIPlaces portrait, Action start) {
    Object& body = addCard(frame, play, titleOf(mode), toneOf(mode), portrait);
    addStarRow(body, play, mode, at(kTop, {0, -162}, {176, 44}));
    button(body, "Start", kStartPlace, kGreenTone, Icon::Play, "PLAY", std::move(start));
    return body;
}

// Over the whole of a card, whose name it shows again.
Object& cardCover(Object& body, std::string name, std::string reason, Tone tone) {
    Object& cover = lockCover(body, std::move(name), std::move(reason));
    // The cover takes the dark shade of the tone it is given, which need not be the card's own:
    // the difficulties' covers are slate.
    cover.get<ui::Image>()->color = tone.dark;
    // The text is the name of the card's object, which addCard sets to the title. Renaming that
    // object would change what the player reads.
    label(cover, "Name", at(kTop, {0, -12}, {220, 40}), body.name, 34, kCentre, kSoftText);
    return cover;
}

// Until free play is bought, its cover lies over both of its starts and carries the button that buys it.
void addFreePlay(const Window& frame, UIWindowPlays& play) {
    Object& body = addCard(frame, play, "FREE PLAY", kPurpleTone, UIPlaces::IcoProgress);
    // The frame comes from the monster picture that addCard has just made. Portrait and button
    // call two methods whose names differ in one capital, FreeMode here and Freemode below, so
    // take care not to swap them.
    makeButton(*body.findChild("MonsterFrame"), action<&UIWindowPlays::FreeMode>(play));
    const Place about = at(kTop, {0, -180}, {210, 140});
    constexpr const char* kAbout = "No clock, no tasks and no army. Just smash!";
    paragraph(body, "About", about, kAbout, 26);
    button(body, "Start", kStartPlace, kGreenTone, Icon::Play, "PLAY", action<&UIWindowPlays::Freemode>(play));

    Object& cover = cardCover(body, "freeplayLocker", "", kPurpleTone);
    // The lock is moved up to where the portrait is, which leaves room for the text and the buy
    // button below it.
    Object& lock = *cover.findChild("Lock");
    lock.get<ui::Rect>()->setPlace(at(kTop, {0, -56}, {100, 100}));
    paragraph(cover, "About", about, kAbout, 26);
    // It takes the very place of the start button under the cover. The caption is handed to the
    // window's component below, so that the price can be written into it.
    ui::Button& buy = button(cover, "BuyFreePlay", kStartPlace, kYellowTone, Icon::Radiation, "0",
                             action<&UIWindowPlays::UnlockPressed>(play));
    play.freeplayLocker = cover;
    play.freeplayUnlockButtonText = captionOf(buy, "freeplayUnlockButtonText");
}

// The mode passed is the one to be played first, not the one being locked: the card of hard1 is
// given normal, and that of hard2 is given hard1.
Object& addLocker(Object& body, std::string name, LevelModeEnums opensWith) {
    return cardCover(body, std::move(name), std::string("Earn 4 stars on ") + titleOf(opensWith), kSlateTone);
}

} // namespace

Object& addStarRow(Parent parent, StarRows& rows, LevelModeEnums mode, const Place& place) {
    constexpr int kMarks = 4;
    std::vector<Ref<Object>> marks = stars(parent, std::string("Stars") + titleOf(mode), place, kMarks);
    // Each mark lies two levels below the row, so the row is reached through any of them.
    Object& row = *marks.front()->parent()->parent();
    // The marks are listed from the army's star backwards, and read from the first task's.
    std::ranges::reverse(marks);
    // After the reversal the army's star is at index 0 and the first task's at index 3. The mode
    // picks which of the three lists receives them.
    byDifficulty(mode, rows.starsTier1, rows.starsTier2, rows.starsTier3) = marks;
    if (mode == LevelModeEnums::hard1) rows.starsHM1 = row;
    if (mode == LevelModeEnums::hard2) rows.starsHM2 = row;
    return row;
}

// The map must already have its no-coins window and its level selection, since both are linked
// here. The table is kept by reference for the title and must outlive the window.
void addPlayWindow(Object& canvas, UIMapScreens& map, const LevelTable& table) {
    using enum LevelModeEnums;
    const Window frame = window(canvas, "windowPlay", "", {1100, 536});
    auto& play = frame.root.add<UIWindowPlays>();
    map.windowPlay = play;
    play.mapscreen = map;
    play.windowNoCoins = map.windowNoCoins;
    play.levelShown.subscribe(frame.title, [&title = frame.title, &table](int level) {
        // Levels count from zero, so level 0 is shown as "Level 1" with the first title of the
        // table.
        title.text = "Level " + toText(level + 1) + ": " + table.at(std::size_t(level)).title;
    });

    // The cards are added from easiest to hardest with free play last, which gives them the
    // indices 0 to 3 in modeSel.
    Object& easiest =
        addDifficulty(frame, play, normal, UIPlaces::IcoLevelNormal, action<&UIWindowPlays::LevelStart>(play));
    pulse(*easiest.findChild("Start"));
    play.hardmode1Locker = addLocker(
        addDifficulty(frame, play, hard1, UIPlaces::IcoLevelHard, action<&UIWindowPlays::LevelStartHard1>(play)),
        "hardmode1Locker", normal);
    play.hardmode2Locker = addLocker(
        addDifficulty(frame, play, hard2, UIPlaces::IcoLevelInsane, action<&UIWindowPlays::LevelStartHard2>(play)),
        "hardmode2Locker", hard1);
    addFreePlay(frame, play);
    // Closing this window brings the level selection back, so the player is not left on a bare
    // map.
    closeButton(frame, closing(play).add(show(*map.lvlSel)));
}

void addLockedWindow(Object& canvas, UIMapScreens& map) {
    const Window frame = window(canvas, "windowLocked", "LOCKED", {620, 420}, kSlateTone);
    auto& locked = frame.root.add<UIWindowLockeds>();
    map.windowLocked = locked;
    locked.mapscreen = map;
    // Copied from the map now, so the no-coins window has to be added before this one.
    locked.windowNoCoins = map.windowNoCoins;
    icon(frame.body, "Lock", at(kTop, {0, -62}, {110, 110}), Icon::Lock);
    locked.unlockText = label(frame.body, "unlockText", at(kTop, {0, -182}, {560, 44}), "", 32, kCentre, kGoldText);
    label(frame.body, "Or", at(kTop, {0, -240}, {560, 36}), "or open it now for", 26, kCentre, kSoftText);
    ui::Button& buy = button(frame.body, "Unlock", at(kBottom, {0, 36}, {280, 84}), kYellowTone, Icon::Radiation, "0",
                             action<&UIWindowLockeds::UnlockPressed>(locked));
    locked.levelUnlockButtonText = captionOf(buy, "levelUnlockButtonText");
    closeButton(frame, closing(locked));
}

} // namespace brontar::maplevels
