/*
 * Builds the windows that can cover a level: lootbox, extra fire breath, missing video, pause and
 * result. Each builder makes a window on a shared canvas, puts the component that runs it on the
 * window's root, gives that component the parts it works with and binds the buttons to its
 * methods. The display gets a link to each window but the pause window, which goes back to the
 * caller.
 */
#include "content/scenes/map/LevelScreens.h"

#include "content/art/Portraits.h"
#include "content/scenes/map/MapWidgets.h"
#include "frame/SharedKeys.h"
#include "maplevels/ChestAssets/UIIngameOpenLootbox.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "maplevels/ui/UIWindowWatchRewards.h"
#include "platform/ui/Stack.h"

namespace brontar::maplevels {
namespace {

constexpr Vec2 kRowSize{600, 54};
const Place kMiddleExit = at(kBottomLeft, {322, 28}, {290, 84}), kMainExit = at(kBottomRight, {-32, 28}, {330, 84});

// The recipe for one row of the result list. It sets the size, adds the row's component and hands
// over the parts that differ from task to task; the texts and the task's picture start blank.
void buildResultRow(Object& root) {
    root.add<ui::Rect>().setPlace(at(kTop, {0, 0}, kRowSize));
    auto& row = root.add<UITaskStatsWidget>();
    patch(root, "Plate", stretch(), kInk.shaded(0.7f), 18);
    icon(root, "Socket", at(kMidLeft, {8, 0}, {46, 46}), Icon::Star).color = kWhite.withAlpha(0.15f);
    // Each row gets 0.15 more than the one above, 0.3, 0.45, 0.6 and so on, so that the stars do
    // not all land at once. The row must already be among its siblings here, since its index is
    // read now.
    row.starImage = popIn(icon(root, "starImage", at(kMidLeft, {8, 0}, {46, 46}), Icon::Star),
                          0.3f + 0.15f * float(root.siblingIndex()));
    row.imgTask = icon(root, "imgTask", at(kMidLeft, {62, 0}, {46, 46}), Icon::None);
    row.taskText = label(root, "taskText", at(kMidLeft, {118, 0}, {300, 44}), "", 26, kMidLeft);
    // Tick and cross are laid on the same spot, so a row can sensibly show just one of them.
    const auto mark = [&](std::string name, Icon which, Color color) -> Object& {
        ui::Image& image = icon(root, std::move(name), at(kMidRight, {-140, 0}, {38, 38}), which);
        image.color = color;
        return image.object();
    };
    row.doneImage = mark("doneImage", Icon::Tick, kGoodText);
    row.failedImage = mark("failedImage", Icon::Close, kBadText);
    row.incomeText = label(root, "incomeText", at(kMidRight, {-50, 0}, {84, 44}), "", 28, kMidRight);
    icon(root, "Rads", at(kMidRight, {-8, 0}, {38, 38}), Icon::Radiation);
}

void addSums(Object& body, UIIngameWinn& result) {
    result.doneColor = kGoodText;
    result.failedColor = kBadText;
    result.widgetPrefab = {"ResultRow", buildResultRow};
    result.tasksContainer = group(body, "tasksContainer", at(kTopRight, {-32, -66}, {kRowSize.x, 240}));
    // Down is negative, so each row lies 60 below the one before: 54 for the row and 6 for the
    // gap. Four rows need 234 of the container's 240.
    result.tasksContainer->add<ui::Stack>(Vec2{0, -kRowSize.y - 6});
    result.bonusText = label(body, "bonusText", at(kTopRight, {-44, -310}, {580, 36}), "", 26, kMidRight);
    result.radCollectedText = label(body, "radCollectedText", at(kTopRight, {-44, -346}, {580, 36}), "", 26, kMidRight);
    result.totalText = label(body, "totalText", at(kTopRight, {-44, -388}, {300, 60}), "", 48, kMidRight);
    result.x2Button = button(body, "x2Button", at(kTopRight, {-460, -380}, {170, kSmallestControl}), kPurpleTone,
                             Icon::Video, "x2", action<&UIIngameWinn::OnRewardedWatchClick>(result));
    result.totalX2Text =
        popIn(label(body, "totalX2Text", at(kTopRight, {-360, -388}, {84, 60}), "x2!", 44, kCentre, kGoldText));
}

// The window has two faces, frameWin and frameLose, each a group on the same body. The portrait,
// the sums and the map button belong to the body itself, so they stay whichever face is shown.
void addResultWindow(Object& canvas, UIIngamesControllers& display, UILevelTasksTexts& tasks) {
    const Window frame = window(canvas, "uiIngameWin", "", {1000, 590});
    // The ribbon of each face does the work of a title, so the object that holds the empty title
    // is switched off.
    frame.title.object().parent()->setActive(false);
    auto& result = frame.root.add<UIIngameWinn>();
    display.uiIngameWin = result;
    result._uILevelTasksText = tasks;
    // Filled in the order of the monsters, so that a monster's index also finds its pose.
    for (int index = 0; index < kMonsterCount; ++index) result.PlayerPose.emplace_back(art::monsterPortrait(index));
    result.WinPose = picture(card(frame.body, "Portrait", at(kTopLeft, {32, -66}, {310, 310}), kYellowTone), "WinPose",
                             stretch(12), {}, 18);
    addSums(frame.body, result);

    const Place title = at(kTop, {0, 34}, {560, 76});
    result.frameWin = group(frame.body, "frameWin");
    ribbon(*result.frameWin, "Won", title, "LEVEL COMPLETE!", kGreenTone);
    pulse(button(*result.frameWin, "Continue", kMainExit, kGreenTone, Icon::Next, "CONTINUE",
                 action<&UIIngameEnding::OnContinue>(result)));
    button(*result.frameWin, "Restart", kMiddleExit, kOrangeTone, Icon::Restart, "REPLAY",
           action<&UIIngameEnding::LevelRestart>(result));

    result.frameLose = group(frame.body, "frameLose");
    // The losing face has an ending component of its own, and its retry button is bound to that
    // one, while the map button stays bound to the result.
    auto& losing = result.frameLose->add<UIIngameLosing>();
    ribbon(losing, "Lost", title, "DEFEATED", kRedTone);
    paragraph(losing, "Advice", kMiddleExit, "Upgrade your health on the map!", 24);
    // The pulsing button keeps its corner on both faces: it goes on after a win and tries again
    // after a defeat.
    pulse(button(losing, "Restart", kMainExit, kGreenTone, Icon::Restart, "TRY AGAIN",
                 action<&UIIngameEnding::LevelRestart>(losing)));

    button(frame.body, "ToMap", at(kBottomLeft, {32, 28}, {270, 84}), kBlueTone, Icon::Map, "MAP",
           action<&UIIngameEnding::LevelEnd>(result));
}

// The display gets no link to this window here, so the caller must keep the returned reference to
// open it.
UIIngamePausee& addPauseWindow(Object& canvas) {
    const Window frame = window(canvas, "Paused", "PAUSED", {520, 420}, kBlueTone);
    auto& pause = frame.root.add<UIIngamePausee>();
    addSoundToggle(frame.body, at(kTopRight, {22, 22}, Vec2(kSmallestControl)));
    const auto slot = [](int row) { return gridCell(row, 1, {380, 88}, {0, 20}, 78); };
    button(frame.body, "Resume", slot(0), kGreenTone, Icon::Play, "RESUME", closing(pause));
    button(frame.body, "Restart", slot(1), kOrangeTone, Icon::Restart, "RESTART",
           action<&UIIngameEnding::LevelRestart>(pause));
    button(frame.body, "Home", slot(2), kRedTone, Icon::Map, "LEAVE",
           {action<&UIBaseWindows::add>(pause), action<&UIIngameEnding::Home>(pause)});
    // Added to the root after the body, so that the loading panel lies over the window and its
    // buttons.
    const SliderPanel loading = sliderPanel(frame.root, "Loading", "loadingSlider");
    pause.Loading = loading.root;
    pause.loadingSlider = loading.bar;
    return pause;
}

// Centred 140 to either side and 250 wide, the two buttons leave a gap of 30: the left one ends at
// -15 and the right one begins at 15.
const Place kLeftChoice = at(kBottom, {-140, 30}, {250, 78}), kRightChoice = at(kBottom, {140, 30}, {250, 78});
const Place kOnlyChoice = at(kBottom, {0, 30}, {300, 78});

// The groups are nested. askUI holds the offer and, inside it, askWatchUI with skip and open, and
// askCollectUI with the prize to take; hiding askUI therefore hides both choices. continueUI
// stands beside askUI, so it can be shown once the offer is gone.
void addLootboxWindow(Object& canvas, UIIngamesControllers& display) {
    using Loot = UIIngameOpenLootbox;
    const Window frame = window(canvas, "lootboxUI", "LOOTBOX", {640, 480}, kPurpleTone);
    auto& loot = frame.root.add<Loot>();
    display.lootboxUI = loot;
    const Place chestPlace = at(kTop, {0, -56}, {150, 150});
    icon(frame.body, "Chest", chestPlace, Icon::Chest);

    Object& offer = group(frame.body, "askUI");
    loot.askUI = offer;
    label(offer, "OneOf", at(kTop, {0, -210}, {500, 36}), "It holds one of these", 26, kCentre, kSoftText);
    // Each bonus type is paired with the object that holds its number, not with the number's text,
    // so that the whole counter can be handled as one.
    const auto line = [&](BonusType type, Icon which, float x) {
        loot.rewardUI.push_back(
            {type, counter(offer, "Count", at(kTop, {x, -266}, {170, 60}), which).object().parent()});
    };
    line(BonusType::Radiation, Icon::Radiation, -100);
    line(BonusType::SpecialAbility, Icon::Fire, 100);

    loot.askWatchUI = group(offer, "askWatchUI");
    button(*loot.askWatchUI, "Skip", kLeftChoice, kSlateTone, Icon::Close, "SKIP", action<&Loot::OnClose>(loot));
    button(*loot.askWatchUI, "Watch", kRightChoice, kPurpleTone, Icon::Video, "OPEN",
           action<&Loot::OnWatchClick>(loot));
    loot.askCollectUI = group(offer, "askCollectUI");
    // Lies exactly over the still chest of the body, which was added earlier, so while this group
    // shows, the chest itself pulses and can be tapped.
    makeButton(pulse(icon(*loot.askCollectUI, "OpenChest", chestPlace, Icon::Chest), 0.08f),
               action<&Loot::OnRewardedClick>(loot));
    button(*loot.askCollectUI, "Collect", kOnlyChoice, kGreenTone, Icon::Gift, "COLLECT",
           action<&Loot::OnCollect>(loot));

    loot.continueUI = group(frame.body, "continueUI");
    paragraph(*loot.continueUI, "Sorry", at(kTop, {0, -220}, {540, 100}), "The box stays shut without its video.", 28);
    button(*loot.continueUI, "Continue", kOnlyChoice, kGreenTone, Icon::Play, "CONTINUE", action<&Loot::OnClose>(loot));
}

void addWatchWindow(Object& canvas, UIIngamesControllers& display) {
    const Window frame = window(canvas, "windowWatchAD", "FIRE BREATH", {640, 400}, kPurpleTone);
    auto& watch = frame.root.add<UIWindowWatchRewards>();
    display.windowWatchAD = watch;
    icon(frame.body, "Fire", at(kTop, {0, -60}, {120, 120}), Icon::Fire);
    const Place message = at(kTop, {0, -190}, {560, 80});
    // Shared by the skip button and the button after the thanks, so OnContinue runs whether or not
    // a video was watched.
    const Action carryOn = action<&UIWindowWatchRewards::OnContinue>(watch);

    watch.askUI = group(frame.body, "askUI");
    paragraph(*watch.askUI, "Offer", message, "Watch a video for one more fire breath?", 28);
    button(*watch.askUI, "Skip", kLeftChoice, kSlateTone, Icon::Close, "SKIP", carryOn);
    button(*watch.askUI, "Watch", kRightChoice, kPurpleTone, Icon::Video, "WATCH",
           action<&UIWindowWatchRewards::OnWatchClick>(watch));
    // Starts hidden, because its text takes the same place as the question and announces a gain
    // that has not happened yet.
    watch.continueUI = hiddenGroup(frame.body, "continueUI");
    paragraph(*watch.continueUI, "Thanks", message, "+1 FIREBREATH!", 34);
    button(*watch.continueUI, "Continue", kOnlyChoice, kGreenTone, Icon::Play, "CONTINUE", carryOn);
}

void addNoVideoWindow(Object& canvas, UIIngamesControllers& display) {
    const Window frame = window(canvas, "windowNoVideo", "NO VIDEO", kNoticeSize, kSlateTone);
    // The link is set before the button is filled in, since the button's action is bound through
    // it.
    display.windowNoVideo = frame.root.add<UINoVideos>();
    fillNotice(frame, Icon::Video, "There is no video to watch just now.").onClick = closing(*display.windowNoVideo);
}

} // namespace

// The windows share one canvas, where a later one lies over an earlier one. The result window is
// added last and so covers the others, the pause window included.
UIIngamePausee& addLevelWindows(Scene& scene, UIIngamesControllers& display, UILevelTasksTexts& tasks) {
    Object& canvas = screen(scene, "Windows", kWindowOrder);
    addLootboxWindow(canvas, display);
    addWatchWindow(canvas, display);
    addNoVideoWindow(canvas, display);
    UIIngamePausee& pause = addPauseWindow(canvas);
    addResultWindow(canvas, display, tasks);
    return pause;
}

} // namespace brontar::maplevels
