/*
 * Lays out the runner's display and its windows, and ties them to PlayerScale in both directions:
 * buttons and sliders call its methods, and it is given the labels, panels and sliders that it
 * must change. The order matters, as later parts use earlier ones: the coin counter is made with
 * the top row, then serves as the target of the flying coins and as the claim panel's score. At
 * the end of a level, "CompleteTxt" leads to the claim panel by way of an animation event.
 */
#include "content/scenes/runner/Screens.h"

#include "content/art/Portraits.h"
#include "content/scenes/smash/MusicSwitch.h"
#include "content/services/SceneAds.h"
#include "content/widgets/Widgets.h"
#include "frame/Globalscript.h"
#include "frame/ModeChk.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "smash/citysmash/Debris.h"
#include "smash/citysmash/EnableDisableEvent.h"
#include "smash/citysmash/ItemEffectHook.h"
#include "smash/growing/CompleteLevel.h"
#include "smash/growing/PlayerScale.h"
#include "smash/selection/CharacterStats.h"

namespace brontar::runner {
namespace {

using namespace widgets;

/// Puts the face of the monster that runs on a round control, in place of its icon.
void showFace(Object& control, int monster) {
    // The control must have a child named "Icon" with an image, since neither is checked for.
    ui::Image& face = *control.findChild("Icon")->get<ui::Image>();
    face.sprite = art::monsterPortrait(monster);
    face.shape.radius = ui::kFullyRound;
}

void addLevelMarks(Object& hud) {
    constexpr int kCount = LevelSlider::kGroupSize;
    Object& row = group(hud, "LevelMarks", at(kTop, {0, -84}, {240, 28}));
    LevelSlider& marks = row.add<LevelSlider>();
    marks.redidicators.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        // Counts the levels already finished in the present group. With groups of five, level 7
        // gives 6 % 5 = 1, so one mark is green.
        const bool done = i < (Globalscript::currentlevelScale - 1) % kCount;
        ui::Image& socket =
            patch(row, "Mark", gridCell(i, kCount, {40, 18}, {8, 0}), done ? kGreenTone.main : kInk.withAlpha(0.6f), 9);
        Object& current = patch(socket, "Current", stretch(-2), kRedTone.main, 11).object();
        current.setActive(false);
        // Stored one slot on, so that a level's number modulo the group size finds its mark. With
        // groups of five, level 7 finds slot 2, the second mark, and level 10 finds slot 0, the
        // fifth.
        marks.redidicators[std::size_t((i + 1) % kCount)] = current;
    }
}

void addTopRow(Object& hud, PlayerScale& level) {
    roundButton(hud, "Home", at(kTopLeft, {22, -26}, {84, 84}), kBlueTone, Icon::Home,
                action<&PlayerScale::homebtnclick>(level));
    Object& back = roundButton(hud, "Back", at(kTopLeft, {116, -26}, {84, 84}), kOrangeTone, Icon::Monster,
                               action<&PlayerScale::BacktoModeselection>(level))
                       .object();
    showFace(back, selectedCharacter(level.prefs()));
    level.Level = label(hud, "Level", at(kTop, {0, -24}, {260, 56}), "", 46);
    addLevelMarks(hud);
    // addEndings and addClaimPanel both use this counter, so the top row must be built before
    // them.
    level.SText = counter(hud, "SText", at(kTopRight, {-20, -34}, {196, 60}), Icon::Coin);
}

/// Beside the steering stick sits a second size slider, locked to the first, for the other thumb.
void addControls(Object& hud, PlayerScale& level) {
    constexpr float kGrip = 104, kLength = 520;
    Object& column = group(hud, "SizeControl", at(kBottomRight, {-20, 84}, {kGrip, kLength}));
    level.ScaleSlider = slider(column, "ScaleSlider", centred({kGrip, kLength}), kOrangeTone, Icon::Monster);
    label(column, "Big", at(kTop, {0, 36}, {120, 36}), "BIG", 32);
    label(column, "Small", at(kBottom, {0, -38}, {120, 36}), "SMALL", 28);

    // Between the stick and the upright slider, below the start.
    Object& row = group(hud, "SizeRow", at(kBottom, {72, 42}, {290, 76}));
    level.scaleslider2 = slider(row, "scaleslider2", centred({290, 76}), kOrangeTone, Icon::Monster);
    // A move of the first slider tells the monster, then moves the second quietly, so that the
    // second does not answer back. A move of the second goes through the first, and so reaches the
    // monster by the same way. Both sliders must exist before this.
    level.ScaleSlider->onChanged = {action<&PlayerScale::OnSliderValueChanged>(level),
                                    action<&ui::Slider::setValueQuietly>(*level.scaleslider2)};
    level.scaleslider2->onChanged = action<&ui::Slider::setValue>(*level.ScaleSlider);
    for (const Ref<ui::Slider>& control : {level.ScaleSlider, level.scaleslider2})
        showFace(*control->handle, selectedCharacter(level.prefs()));

    // The runner's monster steers by the axis "Vertical", which a thumb feeds here by moving sideways.
    ui::Stick& steering = stick(hud, "Stick", at(kBottomLeft, {36, 70}, {230, 230}));
    // Only sideways movement counts: it feeds the vertical axis, while the stick's own vertical
    // axis is left without a name.
    steering.horizontalAxis = kVerticalAxis;
    steering.verticalAxis.clear();
    // Relies on the order of the stick's children, where 2 and 3 are the arrows for the direction
    // that does nothing here.
    for (const int upOrDownArrow : {2, 3}) steering.object().child(upOrDownArrow).setActive(false);
}

void addStartPanel(Object& hud, PlayerScale& level) {
    Object& start = group(hud, "StartPanel");
    // The press resets the time and then hides the whole panel, this button with it.
    pulse(button(start, "Start", at(kBottom, {68, 126}, {280, 112}), kGreenTone, Icon::Play, "START",
                 {action<&PlayerScale::ResetTime>(level), hide(start)}));
}

void addClaimPanel(Object& canvas, PlayerScale& level) {
    const Window claim = window(canvas, "ClaimPanel", "REWARD", {600, 620}, kGreenTone);
    CompleteLevel& rules = claim.root.add<CompleteLevel>();
    Object& page = group(claim.body, "mainpanel");
    // CompleteLevel switches between this page and the hidden "modeunlockpanel" beside it, which
    // is left empty here.
    rules.mainpanel = page;
    rules.modeunlockpanel = hiddenGroup(claim.body, "modeunlockpanel");
    icon(page, "Coin", at(kTop, {-130, -78}, {140, 140}), Icon::Coin);
    rules.claimbtntext = label(page, "claimbtntext", at(kTop, {90, -92}, {260, 110}), "", 96, kCentre, kGoldText);
    rules.claimbtn = button(page, "claimbtn", at(kTop, {0, -250}, {440, 108}), kGreenTone, Icon::Tick, "CLAIM",
                            action<&CompleteLevel::onclickclaim>(rules));
    pulse(*rules.claimbtn);
    button(page, "WatchVideo", at(kTop, {0, -376}, {440, 88}), kPurpleTone, Icon::Video, "WATCH & CLAIM",
           action<&CompleteLevel::Watchvideo>(rules, CompleteLevel::kClaimReward));
    button(page, "ClaimHome", at(kBottom, {-114, 40}, {212, 88}), kBlueTone, Icon::Home, "HOME",
           action<&CompleteLevel::homebtnclick>(rules));
    button(page, "Skip", at(kBottom, {114, 40}, {212, 88}), kSlateTone, Icon::Skip, "SKIP",
           action<&CompleteLevel::nextButtonClick>(rules));
    rules.scorebartext = level.SText;

    Object& shower = hiddenGroup(canvas, "coinanim");
    // Showing "coinanim" is what sends the coins off. The hook is looked up now, so addEndings
    // must have put it on the canvas before it calls this function.
    shower.add<EnableDisableEvent>().OnEnableEvent =
        action<&ItemEffectHook::generateeffect>(*canvas.getInChildren<ItemEffectHook>());
    rules.coinanim = shower;

    Object& complete = hiddenGroup(canvas, "CompleteTxt");
    popIn(label(complete, "Text", centred({640, 90}, {0, 420}), "LEVEL COMPLETE!", 72, kCentre, kGoldText));
    // Nothing moves in this clip; it only waits. When "CompleteTxt" is shown, the claim panel
    // follows 0.6 seconds later, so the title has a moment to itself.
    const Clip pause = Clip(1).event(0.6f, "Shown");
    complete.add<Animator>(graphOf(pause)).on("Shown") = show(claim.root);
    // The monster is hidden from here on, and would otherwise go on roaring unseen.
    complete.add<AnimOff>().AnimObj = level.Player;
    level.CompleteTxt = complete;
}

void addEndings(Object& canvas, PlayerScale& level) {
    Object& fade = hiddenGroup(canvas, "FadeImg");
    ui::Image& veil = backdrop(fade, "Veil", kInk.withAlpha(0));
    Animator& fading = fade.add<Animator>(graphOf(Clip(0.2f).value("alpha", {{0, 0}, {0.2f, 0.8f}})));
    // Runs in real time, so that the screen still darkens if the game's time is slowed or stopped.
    // The function holds a reference to the veil, which lives under the same object as the
    // animator.
    fading.drive("alpha", [&veil](float alpha) { veil.color.a = alpha; }).realTime = true;
    level.FadeImg = fade;

    Object& flights = group(canvas, "ItemCollectEffect");
    flights.add<ui::ItemCollectEffect>().items["coin"] = {sprite(Icon::Coin), level.SText->object()};
    flights.add<ItemEffectHook>().start = flights;
    addClaimPanel(canvas, level);
    // The flights had to be made before the claim panel, which looks for their hook, but must be
    // drawn over it. Moving them to the end gives both.
    flights.setSiblingIndex(canvas.childCount());

    level.Interstitial = toast(canvas, "Interstitial", "Ad break", Icon::Video, centred({360, 84}, {0, 300}));
    Object& tryAgain = hiddenGroup(canvas, "TryAgain");
    backdrop(tryAgain);
    popIn(label(tryAgain, "Title", centred({640, 110}, {0, 90}), "TRY AGAIN!", 96, kCentre, kBadText));
    label(tryAgain, "Reason", centred({640, 50}), "Your rival got there first", 38);
    level.TryAgain = tryAgain;
    level.Loadingblack = backdrop(canvas, "Loadingblack", kBlack).object();
}

} // namespace

void addScreens(Scene& scene, PlayerScale& level, AudioClipManager& bank) {
    Object& hud = screen(scene, "Hud");
    addTopRow(hud, level);
    // Under the way home, clear of the thumbs.
    smash::addMusicSwitch(hud, at(kTopLeft, {30, -196}, Vec2(kSmallestControl)), bank, level, level.SoundMuted,
                          "PlayerScale.SoundMuted");
    addControls(hud, level);
    addStartPanel(hud, level);

    // The display is anchored so that one layout serves both orientations.
    hud.setActive(false);
    ModeChk& orientation = scene.create("ModeChk").add<ModeChk>();
    // Both modes point to the same display, so a change of orientation finds the same layout
    // either way.
    orientation.ScaleMode = orientation.OldMode = hud;
    orientation.object().setSiblingIndex(0);

    Object& windows = screen(scene, "Windows", kWindowOrder);
    // Needs the coin counter from addTopRow, so the display has to be complete by now.
    addEndings(windows, level);
    // The cash stays above the panels, since that is where their coins fly.
    level.SText->object().parent()->setParent(&windows, Object::Keep::LocalPlace);
    level.rateUsPanel = services::addRateUs(windows.scene()).RateUs_Panel;
}

} // namespace brontar::runner
