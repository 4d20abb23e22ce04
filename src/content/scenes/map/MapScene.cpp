// "MenuMap": the island with its level buttons, the bar of tools under it, and the windows over it.
#include "content/scenes/map/Island.h"
#include "content/scenes/map/Managers.h"
#include "content/scenes/map/MapScenes.h"
#include "content/scenes/map/MapWindows.h"

#include "ADstuff/screens/SceneHooks.h"
#include "maplevels/GamesManager.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/UIDailyRewards.h"
#include "maplevels/ui/UILevelButtonWidgets.h"
#include "maplevels/ui/UIManager.h"
#include "maplevels/ui/UIUpgradeScreens.h"

namespace brontar::maplevels {
namespace {

constexpr Vec2 kLevelButtonSize{136, kSmallestControl};

// The positive offsets push the badge past its parent's top right corner, 14 outwards and 16 up.
Object& exclamation(Parent parent, std::string name) {
    Object& badge = shape(parent, std::move(name), at(kTopRight, {14, 16}, {44, 44}),
                          {ui::kFullyRound, kRedTone.light, kRedTone.main, 3, kInk})
                        .object();
    label(badge, "Mark", stretch(), "!", 30);
    return pulse(badge, 0.12f);
}

// Lays a second button of the same size over the level's own, so that a tap on a locked level
// reaches OnLockClick and not the button beneath. It must therefore be added after that button,
// and after levelId is set, since the caption is made from it.
void addLock(UILevelButtonWidgets& level) {
    ui::Button& cover = button(level, "imgLock", centred(kLevelButtonSize), kSlateTone, Icon::None,
                               "Level " + toText(level.levelId), action<&UILevelButtonWidgets::OnLockClick>(level));
    icon(cover, "Padlock", at(kTop, {0, 36}, {50, 50}), Icon::Lock);
    Object& needs = plate(cover, "Needs", at(kBottom, {0, -32}, {124, 32}));
    icon(needs, "Star", at(kMidLeft, {6, 0}, {26, 26}), Icon::Star);
    // Aligned right and ending at 78, where the needed stars begin aligned left, so that the two
    // numbers read as one figure.
    level.starsEarnedText =
        label(needs, "starsEarnedText", at(kMidLeft, {30, 0}, {48, 30}), "", kSmallestText, kMidRight);
    level.starsNeededText =
        label(needs, "starsNeededText", at(kMidLeft, {78, 0}, {42, 30}), "", kSmallestText, kMidLeft, kGoldText);
    level.imgLock = cover.object();
}

/// Gives the pin that can mark it.
Object& addLevelButton(UIMapScreens& map, const LevelTable& table, int index, SelectorOnOff& pins) {
    const LevelPlan& plan = table[std::size_t(index)];
    Object& stop = group(*map.lvlSel, "Stop" + toText(index + 1),
                         centred(kLevelButtonSize, stopOnTrail(index, int(table.size()))));
    auto& level = stop.add<UILevelButtonWidgets>();
    // Ids count from 1 and the table from 0: the plan at index 0 belongs to level 1, with the
    // objects "Stop1" and "Level1".
    level.levelId = index + 1;
    // The map's links are copied as they are now, so the windows must have been built by this
    // point.
    level.windowPlay = map.windowPlay;
    level.windowLocked = map.windowLocked;
    level.levelSelection = map.lvlSel;
    // Reaches 9 beyond the button on each side. Being added before the button it lies behind it,
    // and just a glowing rim shows.
    level.Selectors = pulse(patch(stop, "Glow", stretch(-9), kGoldText.withAlpha(0.85f), 26), 0.06f);

    Object& pin = pulse(monsterPicture(stop, at(kTop, {0, 84}, {96, 96}), UIPlaces::IcoProgress), 0.06f);
    // Starts switched off. A tap on the level's button hands this pin to the selector that all the
    // levels share.
    pin.setActive(false);
    const Tone tone = plan.rules.dayTime == DayNightTimes::Night ? kPurpleTone : kOrangeTone;
    ui::Button& key =
        button(stop, "Level" + toText(index + 1), centred(kLevelButtonSize), tone, Icon::None, "",
               {action<&UILevelButtonWidgets::OnClick>(level), action<&SelectorOnOff::SelectorEnable>(pins, pin)});
    level.textId = captionOf(key, "textId");
    for (const LevelModeEnums mode : kDifficulties) {
        // The rows hang below the button, 23 apart: -25 for normal, -48 for hard and -71 for
        // insane. Each is 24 high, so they join up without a gap.
        Object& row = addStarRow(stop, level, mode, at(kBottom, {0, -25 - 23 * float(mode)}, {104, 24}));
        const Color backing = toneOf(mode).main;
        // The backing comes after the stars, so it is moved to the front of the row's children to
        // lie behind them.
        patch(row, "Backing", stretch(-5, 0, -5, 0), backing, ui::kFullyRound).object().setSiblingIndex(0);
        if (mode == LevelModeEnums::normal) level.starsNormal = row;
    }
    addLock(level);
    level.exclamationIcon = exclamation(stop, "exclamationIcon");
    return pin;
}

void addLevelButtons(UIMapScreens& map, const LevelTable& table) {
    // Made before the buttons, because each button's action refers to it.
    auto& pins = map.object().add<SelectorOnOff>();
    for (int index = 0; index < std::ssize(table); ++index)
        pins.Selector.emplace_back(addLevelButton(map, table, index, pins));
    // The list is handed over after the loop, when it holds a pin for each level in table order.
    map.object().add<SelectorsActive>().Selectors = pins.Selector;
}

// Needs the main panel, the upgrade window, the daily window and the monster screen to exist,
// because the buttons here are bound to them.
void addTools(UIMapScreens& map, UIManager& menu, UIDailyRewards& daily, Object& monsters) {
    Object& panel = *map.lvlSel;
    roundButton(panel, "Back", at(kTopLeft, {20, -14}, Vec2(kSmallestControl)), kRedTone, Icon::Back,
                action<&UIMapScreens::BacktoMainMenu>(map));
    roundButton(panel, "Menu", at(kBottomLeft, {20, kAboveAdStrip}, Vec2(kSmallestControl)), kBlueTone, Icon::Settings,
                show(*menu.MM));

    const auto tool = [&](int fromRight, std::string name, Tone tone, Icon which, std::string text,
                          Actions actions) -> ui::Button& {
        // Places count from the right edge: 0 gives -20, 1 gives -276 and 3 gives -788. With a
        // step of 256 and a width of 240, a gap of 16 stays between two tools.
        const Place place = at(kBottomRight, {-20 - 256 * float(fromRight), kAboveAdStrip}, {240, 80});
        return button(panel, std::move(name), place, tone, which, std::move(text), std::move(actions));
    };
    pulse(tool(3, "btnPlay", kOrangeTone, Icon::Play, "PLAY", action<&UIMapScreens::initBtn>(map)));
    ui::Button& gifts = tool(2, "Daily", kPurpleTone, Icon::Gift, "DAILY",
                             {action<&UIBaseWindows::Show>(daily), action<&UIDailyRewards::RefreshWidgets>(daily)});
    map.dailyExclamation = exclamation(gifts, "dailyExclamation").add<UIExclamationWidgets>();
    // The tools are children of the panel being hidden, so they leave the screen along with the
    // levels.
    tool(1, "Monsters", kBlueTone, Icon::Monster, "MONSTERS", {hide(panel), show(monsters)});
    ui::Button& upgrades = tool(0, "upgradeButton", kGreenTone, Icon::Upgrade, "UPGRADES",
                                action<&UIUpgradeScreens::Show>(map.windowUpgrade));
    map.upgradeExclamation = exclamation(upgrades, "upgradeExclamation").add<UIExclamationWidgets>();
}

/// Over the windows, so that the totals stay in sight wherever something is bought.
void addTotals(Object& canvas, UIMapScreens& map, UIManager& menu) {
    map.gameCashText = counter(canvas, "gameCashText", at(kTopRight, {-20, -14}, {190, 50}), Icon::Radiation);
    map.starsText = counter(canvas, "starsText", at(kTopRight, {-230, -14}, {140, 50}), Icon::Star);
    // The menu is given the map's own labels and not a second pair, so both work on the same two
    // texts.
    menu.gameCashText = {map.gameCashText};
    menu.starsText = {map.starsText};
    map.windowInfo = infoLabel(canvas, "windowInfo", Icon::Radiation, at(kTop, {0, -14}, {420, 72}), 2.5f);
}

void addMessage(Object& canvas, UIMapScreens& map, Object& monsters) {
    const Window frame = window(canvas, "uiMessage", "NEWS", kNoticeSize);
    map.uiMessage = frame.root.add<UIMessages>();
    fillNotice(frame, Icon::Monster, "").onClick = {hide(*map.lvlSel),
                                                    action<&UIMessages::ShowNewMonster>(map.uiMessage)};
    // "Message" is the name that fillNotice gives its paragraph; the two must be changed together.
    map.uiMessage->text = frame.body.findChild("Message")->get<ui::Text>();
    map.uiMessage->GUIMonsterScreens = monsters;
}

/// Holds back, for a moment after a window closes, the touches that would land on the map, so that a second quick tap
/// on the window's button does not go through to the level under it.
class TouchShield : public Component {
public:
    static constexpr float kSeconds = 0.4f;

    // Each raising sets a fresh end: a shield raised at 10.0 seconds drops on the first frame at
    // or after 10.4.
    void onEnable() override { until_ = clock().realTime() + kSeconds; }
    void onFrame() override {
        if (clock().realTime() >= until_) object().setActive(false);
    }

private:
    float until_ = 0;
};

// Sits on a window's root. Closing the window switches the root off, and that is what raises the
// shield, so the code that closes a window need not know of it.
class RaisesShieldOnClosing : public Component {
public:
    Ref<Object> shield;

    void onDisable() override {
        // The link is checked because the shield may be gone by the time a window is switched off.
        if (shield) shield->setActive(true);
    }
};

/// Under the windows, so that one opened as another closes takes its touches at once.
void shieldTheMap(Object& windows, const std::vector<Object*>& canvases) {
    Object& shield = backdrop(windows, "TouchShield", kClear).object();
    // It is added after the windows, so it has to be moved to the first place to lie under them;
    // its canvas still lies over the map's.
    shield.setSiblingIndex(0);
    // Switched off before TouchShield is added, so that the countdown waits for the first window
    // to close.
    shield.setActive(false);
    shield.add<TouchShield>();
    // A window is known by its two children, "Backdrop" and "Body"; whatever lacks one of them is
    // passed over. Windows added after this call do not raise the shield.
    for (const Object* canvas : canvases)
        for (Object* root : canvas->children())
            if (root->findChild("Backdrop") && root->findChild("Body"))
                root->add<RaisesShieldOnClosing>().shield = shield;
}

} // namespace

// The order of the steps matters. The level selection comes before the windows and tools that use
// it, and the windows before the level buttons, which copy the map's links to them. The sound
// toggle comes before the main panel, whose reset looks it up, and the main panel before the
// tools, one of which opens it. The shield and the click sounds come last, as they go through the
// windows that exist by then.
void buildMap(Scene& scene, const LevelTable& table) {
    // Taken from the object of the level manager in charge, which may have come with an earlier
    // scene.
    const auto games = addManagers(scene, table).object().get<Quaddle::GamesManager>();
    scene.create("Ads").add<Levelselectionprefab>();
    Object& island = addIsland(scene);
    Object& canvas = screen(scene, "Map");
    auto& map = canvas.add<UIMapScreens>();
    auto& menu = canvas.add<UIManager>();
    menu.LevelSelection = map.lvlSel = group(canvas, "lvlSel");
    map.lvlSel->add<SetCanvasBoundss>();

    Object& windows = screen(scene, "Windows", kWindowOrder);
    addTotals(screen(scene, "Totals", kWindowOrder + 1), map, menu);
    // One above the totals, so that a notice covers them too, while ordinary windows stay below
    // them.
    Object& notices = screen(scene, "Notices", kWindowOrder + 2);
    addNoCoinsWindow(notices, map);
    addPlayWindow(windows, map, table);
    addLockedWindow(windows, map);
    addUpgradeWindow(windows, map);
    UIDailyRewards& daily = addDailyWindow(windows, map);
    Object& monsters = addMonsterSelection(scene, map, island, *games);
    addMessage(windows, map, monsters);

    addLevelButtons(map, table);
    addSoundToggle(*map.lvlSel, at(kBottomLeft, {104, kAboveAdStrip}, Vec2(kSmallestControl)));
    addMainPanel(windows, map, menu);
    addTools(map, menu, daily, monsters);
    shieldTheMap(windows, {&windows, &notices});
    clickInWindows(scene);
}

} // namespace brontar::maplevels
