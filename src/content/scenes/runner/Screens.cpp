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
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/CompleteLevel.h"
#include "smash/growing/Course.h"
#include "smash/growing/PlayerScale.h"
#include "smash/growing/RaceDisplay.h"
#include "smash/selection/CharacterStats.h"

namespace brontar::runner {
namespace {

using namespace widgets;

/// Puts the face of the monster that runs on a round control, in place of its icon.
void showFace(Object& control, int monster) {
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
        const bool done = i < (Globalscript::currentlevelScale - 1) % kCount;
        ui::Image& socket =
            patch(row, "Mark", gridCell(i, kCount, {40, 18}, {8, 0}), done ? kGreenTone.main : kInk.withAlpha(0.6f), 9);
        Object& current = patch(socket, "Current", stretch(-2), kRedTone.main, 11).object();
        current.setActive(false);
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
    level.SText = counter(hud, "SText", at(kTopRight, {-20, -34}, {196, 60}), Icon::Coin);
}

ui::Slider& addRunnerMark(Object& bar, const char* name, Tone tone, Icon face) {
    ui::Slider& progress = group(bar, name).add<ui::Slider>();
    Object& mark = shape(bar, "Mark", centred({56, 56}), {ui::kFullyRound, tone.light, tone.main, 4, kInk}).object();
    icon(mark, "Icon", stretch(7), face);
    progress.handle = mark;
    progress.interactable = false;
    return progress;
}

void addRaceBar(Object& hud, RaceDisplay& race) {
    Object& track = group(hud, "RaceBar", at(kTop, {-20, -150}, {560, 26}));
    ui::Image& covered = bar(track, "Covered", stretch(), kGreenTone, 0);
    icon(track, "Flag", at(kMidRight, {66, 6}, {56, 56}), Icon::Flag);
    race.rivalProgress = addRunnerMark(track, "RivalProgress", kPurpleTone, Icon::Skull);
    race.monsterProgress = addRunnerMark(track, "scaleslider2", kGreenTone, Icon::Monster);
    showFace(*race.monsterProgress->handle, selectedCharacter(race.prefs()));
    race.monsterProgress->fillImage = covered;
    race.leadText = label(hud, "leadText", at(kTop, {0, -198}, {400, 36}), "", 28);
    race.smashedText = counter(hud, "smashedText", at(kTopRight, {-20, -200}, {140, 44}), Icon::Building);
}

Object& addHint(Object& hud, const char* name, Tone tone, Icon arrow, const char* text) {
    Object& hint = group(hud, name, at(kTop, {0, -280}, {360, 92}));
    hint.setActive(false);
    shape(hint, "Pill", stretch(), {ui::kFullyRound, tone.light, tone.main, 5, kInk});
    icon(hint, "Arrow", at(kMidLeft, {24, 0}, {60, 60}), arrow);
    label(hint, "Text", stretch(90, 0, 24, 0), text, 54);
    return pulse(hint, 0.08f);
}

void addControls(Object& hud, PlayerScale& level, RaceDisplay& race) {
    constexpr float kGrip = 104, kLength = 520;
    Object& column = group(hud, "SizeControl", at(kBottomRight, {-20, 84}, {kGrip, kLength}));
    Object& scale = group(column, "Scale", stretch(0, kGrip / 2, 0, kGrip / 2));
    ui::Image& band = shape(scale, "FitBand", stretch(4, -6, 4, -6),
                            {18, kGreenTone.light.withAlpha(0.6f), kGreenTone.main.withAlpha(0.6f), 4, kWhite});
    race.fitBand = band.object().get<ui::Rect>();
    level.ScaleSlider = slider(column, "ScaleSlider", centred({kGrip, kLength}), kOrangeTone, Icon::Monster);
    showFace(*level.ScaleSlider->handle, selectedCharacter(level.prefs()));
    level.ScaleSlider->onChanged = action<&PlayerScale::OnSliderValueChanged>(level);
    label(column, "Big", at(kTop, {0, 36}, {120, 36}), "BIG", 32);
    label(column, "Small", at(kBottom, {0, -38}, {120, 36}), "SMALL", 28);

    // The runner's monster steers by the axis "Vertical", which a thumb feeds here by moving sideways.
    ui::Stick& steering = stick(hud, "Stick", at(kBottomLeft, {36, 70}, {230, 230}));
    steering.horizontalAxis = kVerticalAxis;
    steering.verticalAxis.clear();
    for (const int upOrDownArrow : {2, 3}) steering.object().child(upOrDownArrow).setActive(false);

    race.growHint = addHint(hud, "GrowHint", kOrangeTone, Icon::Up, "GROW!");
    race.shrinkHint = addHint(hud, "ShrinkHint", kBlueTone, Icon::Down, "SHRINK!");
}

void addStartPanel(Object& hud, PlayerScale& level) {
    constexpr int kLevelsWithLesson = 2;
    Object& start = group(hud, "StartPanel");
    if (Globalscript::currentlevelScale <= kLevelsWithLesson) {
        Object& lesson = plate(start, "Lesson", at(kTop, {0, -262}, {620, 190}));
        label(lesson, "Goal", at(kTop, {0, -12}, {580, 44}), "BEAT YOUR RIVAL TO THE FINISH", 34, kCentre, kGoldText);
        paragraph(
            lesson, "How", stretch(24, 60, 24, 12),
            "Keep the slider in the green band: grow to stride over hurdles and water, shrink to fit under gates.", 28);
    }
    pulse(button(start, "Start", at(kBottom, {68, 126}, {280, 112}), kGreenTone, Icon::Play, "START",
                 {action<&PlayerScale::ResetTime>(level), hide(start)}));
}

void addClaimPanel(Object& canvas, PlayerScale& level) {
    const Window claim = window(canvas, "ClaimPanel", "REWARD", {600, 620}, kGreenTone);
    CompleteLevel& rules = claim.root.add<CompleteLevel>();
    Object& page = group(claim.body, "mainpanel");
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
    shower.add<EnableDisableEvent>().OnEnableEvent =
        action<&ItemEffectHook::generateeffect>(*canvas.getInChildren<ItemEffectHook>());
    rules.coinanim = shower;

    Object& complete = hiddenGroup(canvas, "CompleteTxt");
    popIn(label(complete, "Text", centred({640, 90}, {0, 420}), "LEVEL COMPLETE!", 72, kCentre, kGoldText));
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
    fading.drive("alpha", [&veil](float alpha) { veil.color.a = alpha; }).realTime = true;
    level.FadeImg = fade;

    Object& flights = group(canvas, "ItemCollectEffect");
    flights.add<ui::ItemCollectEffect>().items["coin"] = {sprite(Icon::Coin), level.SText->object()};
    flights.add<ItemEffectHook>().start = flights;
    addClaimPanel(canvas, level);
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

void addScreens(Scene& scene, PlayerScale& level, AI_Enemy& rival, AudioClipManager& bank) {
    Object& hud = screen(scene, "Hud");
    RaceDisplay& race = hud.add<RaceDisplay>();
    race.course = level.object().get<Course>();
    race.rival = rival;
    addTopRow(hud, level);
    // Under the way home, clear of the race bar and of the thumbs.
    smash::addMusicSwitch(hud, at(kTopLeft, {30, -196}, Vec2(kSmallestControl)), bank, level, level.SoundMuted,
                          "PlayerScale.SoundMuted");
    addRaceBar(hud, race);
    level.scaleslider2 = race.monsterProgress;
    addControls(hud, level, race);
    addStartPanel(hud, level);

    // The display is anchored so that one layout serves both orientations.
    hud.setActive(false);
    ModeChk& orientation = scene.create("ModeChk").add<ModeChk>();
    orientation.ScaleMode = orientation.OldMode = hud;
    orientation.object().setSiblingIndex(0);

    Object& windows = screen(scene, "Windows", kWindowOrder);
    addEndings(windows, level);
    // The cash stays above the panels, since that is where their coins fly.
    level.SText->object().parent()->setParent(&windows, Object::Keep::LocalPlace);
    level.rateUsPanel = services::addRateUs(windows.scene()).RateUs_Panel;
}

} // namespace brontar::runner
