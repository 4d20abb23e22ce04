/*
 * Builds what the player sees and presses during a level, and links it to the components that run
 * it. One object carries both the display and the task texts, and the helpers add widgets under it
 * and store them in those two components' fields. The windows are made first, because the timer,
 * the power buttons and the pause button link to them. Widgets with animations get small state
 * graphs, whose states are addressed by name.
 */
#include "content/scenes/map/LevelScreens.h"

#include "content/scenes/map/MapWidgets.h"
#include "content/services/SceneAds.h"
#include "maplevels/ChestAssets/UIIngameOpenLootbox.h"
#include "maplevels/ui/UIIngameWinn.h"
#include "maplevels/ui/UILevelTasksTexts.h"
#include "maplevels/ui/UITimerControllers.h"
#include "maplevels/ui/UIWindowWatchRewards.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Stack.h"

namespace brontar::maplevels {
namespace {

// The length of one task line's showing; the times in its clip are counted back from this.
constexpr float kLineSeconds = 2.6f;

/// Shows the frames drawn in the last second.
class FrameRate : public Component {
public:
    void onFrame() override {
        ++frames_;
        // Real time is summed, so the reading does not depend on the speed of the game's clock.
        // Until a full second has gathered, the text stays as it was.
        if ((seconds_ += clock().realDelta()) < 1) return;
        // Takes the count and resets it in one step. The text is looked up on the same object, so
        // this component belongs on a label.
        object().get<ui::Text>()->text = toText(std::exchange(frames_, 0)) + " fps";
        seconds_ = 0;
    }

private:
    int frames_ = 0;
    float seconds_ = 0;
};

/// Rests in `restingState`, and swells once whenever `blinkState` is played.
Animator& addBlink(Object& widget, const char* restingState, const char* blinkState) {
    const auto graph = std::make_shared<AnimatorGraph>();
    // The swell starts and ends at normal size, peaking at 1.2 after a tenth of a second, so it
    // leaves the widget as it found it.
    graph->state(restingState, Clip())
        .state(blinkState, Clip(0.35f).scale("", {{0, kOne}, {0.1f, kOne * 1.2f}, {0.35f, kOne}}));
    return widget.add<Animator>(graph);
}

/// Its clips' value "alpha" fades the widget.
Animator& addFader(Object& widget, GraphPtr graph) {
    // The animator's callback holds a reference to this group, so the two must live equally long;
    // both belong to the same widget.
    ui::CanvasGroup& fade = widget.add<ui::CanvasGroup>();
    return widget.add<Animator>(std::move(graph))
        .drive(
            "alpha", [&fade](float alpha) { fade.alpha = alpha; }, 1);
}

void addCounters(Object& hud, UILevelTasksTexts& tasks) {
    Object& column = group(hud, "Counters", at(kTopLeft, {20, -80}, {190, 260}));
    // The stack spaces the rows, which is why they are all placed at zero: a step of 52 for plates
    // 46 high leaves gaps of 6.
    column.add<ui::Stack>(Vec2{0, -52});
    // Makes rows for the greatest number of tasks a level can have, whatever this level asks for.
    for (int i = 0; i < Level::kMostTasks; ++i) {
        Object& row = plate(column, "Counter" + toText(i), at(kTopLeft, {0, 0}, {190, 46}));
        auto& counter = row.add<BuildingsCounterWidgets>();
        // The row holds a picture for several kinds of task as well as a default, since the kind
        // it will count is not known here.
        counter.imgHouses = sprite(iconOf(LevelTasksTypes::Buildings));
        counter.imgCars = sprite(iconOf(LevelTasksTypes::Cars));
        counter.imgDefault = sprite(iconOf(LevelTasksTypes::None));
        counter.imgBoats = sprite(iconOf(LevelTasksTypes::Boats));
        counter.imgCopters = sprite(iconOf(LevelTasksTypes::Helicopters));
        counter.imgTask = icon(row, "imgTask", at(kMidLeft, {4, 0}, {46, 46}), Icon::None);
        counter.raizedCounter = label(row, "raizedCounter", at(kMidLeft, {52, 0}, {98, 40}), "", 27);
        counter.imgStar = icon(row, "imgStar", at(kMidRight, {-4, 0}, {38, 38}), Icon::Star).object();
        counter.imgStar->setActive(false);
        counter.anim = addBlink(row, "Idle", "Blink");
        // Rows are added from the top down, so an index into `counters` is also a position on the
        // screen.
        tasks.counters.emplace_back(counter);
    }
    // The slots are indexed by the numeric value of the type, so the list of names needs one entry
    // per value, without gaps.
    for (std::size_t type = 0; type < kTaskTypeNames.size(); ++type)
        tasks.taskImages.slots[type] = sprite(iconOf(LevelTasksTypes(type)));
}

void addTaskLine(Object& hud, UILevelTasksTexts& tasks) {
    Object& line = group(hud, "TaskLine", at(kTop, {0, -86}, {620, 90}));
    tasks.txt = label(line, "txt", at(kTop, {0, 0}, {620, 38}), "", 28, kCentre, kGoldText);
    tasks.tasksText = label(line, "tasksText", at(kBottom, {0, 0}, {620, 54}), "", 42);
    // The line fades in over 0.25 s, holds until 2.25 s and is gone by 2.5 s. The event follows at
    // 2.55 s, when a change of text can no longer be seen, and still before the clip ends at 2.6
    // s.
    Clip appear(kLineSeconds);
    appear.value("alpha", {{0, 0}, {0.25f, 1}, {kLineSeconds - 0.35f, 1}, {kLineSeconds - 0.1f, 0}})
        .scale("", {{0, kOne * 0.7f}, {0.3f, kOne, Ease::OutBack}})
        .event(kLineSeconds - 0.05f, "Faded");
    auto& trigger = line.add<UITextTasksTrigger>();
    trigger.levelTaskUI = tasks;
    // The event's name must be the same here and in the clip, or the chain from one task to the
    // next would stop after the first line.
    addFader(line, graphOf(appear, "TextTaskNew_Show")).on("Faded") =
        action<&UITextTasksTrigger::CheckNextTask>(trigger);
}

void addTimer(Object& hud, UIIngamesControllers& display, UILevelTasksTexts& tasks) {
    ui::Text& text = counter(hud, "timerText", at(kTop, {0, -18}, {200, 58}), Icon::Clock, "");
    // The text sits inside the pill, and the blink goes on the parent so that icon, background and
    // digits swell together.
    Object& pill = *text.object().parent();
    pill.add<ui::CanvasGroup>();
    addBlink(pill, "Timer_Idle", "Timer_Blink");
    auto& timer = text.object().add<UITimerControllers>();
    timer.uiIngameWin = display.uiIngameWin;
    // The losing window is reached through the winning one, so both must exist before the timer is
    // added; the pointers are followed unchecked.
    timer.uiIngameLose = display.uiIngameWin->frameLose->get<UIIngameLosing>();
    timer.uiLevelTasks = tasks;
    timer.hurryColor = kBadText;
    timer.winDelay = 4;
}

void addReadOuts(Object& hud, UIIngamesControllers& display) {
    Object& health = group(hud, "Health", at(kTopLeft, {20, -20}, {300, 48}));
    // The bar begins 24 units in from the left, leaving room for the heart that overlaps its end.
    display.hpBar = bar(health, "hpBar", stretch(24, 4, 0, 4), kRedTone);
    icon(health, "Heart", at(kMidLeft, {-4, 0}, {56, 56}), Icon::Heart);
    display.hpText = label(health, "hpText", stretch(50, 0, 0, 0), "", 25);
    display.coinsText = counter(hud, "coinsText", at(kTopRight, {-108, -22}, {180, 50}), Icon::Radiation, "");
    display.scoreText = label(hud, "scoreText", at(kTopRight, {-112, -74}, {220, 34}), "Score: 0", 24, kMidRight);
    display.fpsCounter = label(hud, "FramerateCounter", at(kBottom, {0, 24}, {140, 30}), "", 22).object();
    // Goes on the label's own object, so switching off fpsCounter hides the text and stops the
    // counting together.
    display.fpsCounter->add<FrameRate>();
    display.windowInfo = infoLabel(hud, "windowInfo", Icon::Warning, at(kTop, {0, -186}, {540, 92}), 3);
    display.windowCollect = infoLabel(hud, "windowCollect", Icon::Gift, at(kBottom, {0, 60}, {350, 64}), 2);
}

void addSteering(Object& hud, UIIngamesControllers& display) {
    // Both keys share this graph, but each has an animator of its own and so fades separately.
    const auto graph = std::make_shared<AnimatorGraph>();
    // Fades to 0.6 and not to nothing, so the keys can still be found once they have dimmed.
    graph->state("Shown", Clip()).state("ControlButton_Hide", Clip(1.5f).value("alpha", {{0, 1}, {1.5f, 0.6f}}));
    const auto key = [&](std::string name, Vec2 corner, Icon arrow, Action down, Action up) -> Object& {
        // The horizontal offset changes sign with the corner, so the two keys mirror each other.
        const Place place = at(corner, {corner == kBottomLeft ? 30 : -30, 30}, {140, 140});
        return addFader(holdButton(hud, std::move(name), place, kBlueTone, arrow, down, up).object(), graph).object();
    };
    using Display = UIIngamesControllers;
    display.leftButton = key("leftButton", kBottomLeft, Icon::Left, action<&Display::OnLeftButtonDown>(display),
                             action<&Display::OnLeftButtonUp>(display));
    display.rightButton = key("rightButton", kBottomRight, Icon::Right, action<&Display::OnRightButtonDown>(display),
                              action<&Display::OnRightButtonUp>(display));
}

ui::Button& addPower(Object& hud, std::string name, const Place& place, Tone tone, UIPlaces picture, Action use) {
    // Only the press is given an action, unlike the steering keys, which also need to know of the
    // release.
    ui::Button& key = holdButton(hud, std::move(name), place, tone, Icon::None, std::move(use));
    // The button is made without a picture, but its "Icon" child must exist all the same, as the
    // changer is added to it unchecked.
    key.object().findChild("Icon")->add<UIImageChangers>().place = picture;
    // The rules look for the count under the button's first child.
    Object& face = key.object().child(0);
    // Badge and count share this place, which juts 16 units out over the corner of the key.
    const Place corner = at(kTopRight, {16, 16}, {42, 42});
    shape(face, "Badge", corner, {ui::kFullyRound, kInk, kInk, 2.5f, kWhite});
    label(face, "Count", corner, "", 26);
    addBlink(key.object(), "Idle", "RageAdd_Blink");
    return key;
}

void addPowers(Object& hud, UIIngamesControllers& display) {
    display.rageButton = addPower(hud, "rageButton", at(kBottomLeft, {44, 196}, {112, 112}), kRedTone,
                                  UIPlaces::BtnRage, action<&UIIngamesControllers::OnRageButtonClick>(display));
    display.fireBreathButton =
        addPower(hud, "fireBreathButton", at(kBottomRight, {-44, 196}, {112, 112}), kYellowTone,
                 UIPlaces::BtnFireBreaths, action<&UIIngamesControllers::OnFireBreathsButtonClick>(display));
    roundButton(hud, "MoreFire", at(kBottomRight, {-70, 336}, Vec2(kSmallestControl)), kPurpleTone, Icon::Video,
                action<&UIBaseWindows::Show>(display.windowWatchAD));

    ui::Button& loot =
        roundButton(hud, "lootboxButton", at(kBottomLeft, {54, 330}, {92, 92}), kPurpleTone, Icon::Chest);
    // The button hides itself before the window opens, so one chest cannot be opened twice from
    // it.
    loot.onClick = {hide(loot.object()), action<&UIBaseWindows::Show>(display.lootboxUI)};
    display.lootboxButton = pulse(loot, 0.08f);
    // Starts hidden, because addLootDrops holds chests back while this button is shown.
    display.lootboxButton->setActive(false);
}

} // namespace

UIIngamesControllers& addLevelDisplay(Scene& scene) {
    Object& hud = screen(scene, "Display");
    auto& display = hud.add<UIIngamesControllers>();
    auto& tasks = hud.add<UILevelTasksTexts>();
    // Has to precede the helpers below, which read uiIngameWin, windowWatchAD and lootboxUI from
    // the display.
    UIIngamePausee& pause = addLevelWindows(scene, display, tasks);

    addReadOuts(hud, display);
    addCounters(hud, tasks);
    addTaskLine(hud, tasks);
    addTimer(hud, display, tasks);
    addSteering(hud, display);
    addPowers(hud, display);
    // The pause is a break for an interstitial, if the ads layer has one due.
    roundButton(hud, "Pause", at(kTopRight, {-20, -18}, Vec2(kSmallestControl)), kBlueTone, Icon::Pause,
                {action<&UIBaseWindows::Show>(pause), services::adHook<&Adscaller::on_pause_AD>(hud.world())});
    return display;
}

} // namespace brontar::maplevels
