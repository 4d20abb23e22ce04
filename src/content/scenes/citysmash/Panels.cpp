#include "content/scenes/citysmash/Panels.h"

#include "content/scenes/smash/MusicSwitch.h"
#include "content/services/SceneAds.h"
#include "content/widgets/Widgets.h"
#include "frame/Globalscript.h"
#include "smash/citysmash/EnableDisableEvent.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/ItemEffectHook.h"
#include "smash/citysmash/Levels_Statement.h"
#include "smash/citysmash/SuccessText.h"
#include "smash/citysmash/TimeHandler.h"

namespace brontar::citysmash {
namespace {

using namespace widgets;
using Level = GamePlay_Handler;

constexpr Vec2 kSmallWindow{640, 400};
constexpr float kExitsAboveBottom = 34;
/// The cash of the +100 buttons, which they hand to the video log.
constexpr int kSmallBonusCash = 100;
/// The reward that the doubling buttons name.
constexpr int kDoubleReward = 1;

/// The break of the win and fail panels. The way home has none, since the loading screen asks for one on that way.
Action resultBreak(Level& level) { return services::adHook<&Adscaller::on_fail_sucess_commercial_AD>(level.world()); }

/// The menu on the left, and a second round button on the right, of the panel's one big button.
void addExits(Object& body, Level& level, bool restartIsRound, Actions restartBreak = {}) {
    roundButton(body, "Home", at(kBottomLeft, {44, kExitsAboveBottom}, {88, 88}), kRedTone, Icon::Home,
                action<&Level::Btn_Main>(level));
    if (restartIsRound)
        roundButton(body, "Restart", at(kBottomRight, {-44, kExitsAboveBottom}, {88, 88}), kBlueTone, Icon::Restart,
                    Actions(action<&Level::Restart>(level)).add(restartBreak));
}

void addMainButton(Object& body, const char* name, Icon which, const char* text, Actions onClick) {
    pulse(button(body, name, at(kBottom, {0, kExitsAboveBottom}, {300, 88}), kGreenTone, which, text,
                 std::move(onClick)));
}

/// A row of a panel: an icon, a caption and an amount, with room for a button on the right.
ui::Text& addCashRow(Object& body, const char* name, float top, Icon which, const char* caption) {
    Object& row = plate(body, std::string(name) + "Row", at(kTop, {0, -top}, {560, 68}));
    icon(row, "Icon", at(kMidLeft, {10, 0}, {52, 52}), which);
    label(row, "Caption", at(kMidLeft, {72, 0}, {170, 44}), caption, 26, kMidLeft, kSoftText);
    return label(row, name, at(kMidLeft, {226, 0}, {150, 48}), "0", 34, kMidRight, kGoldText);
}

void lockAfterUse(ui::Button& bonus) {
    bonus.onClick.add({"Button.lock", [locked = Ref<ui::Button>(bonus)](float) { locked->interactable = false; }});
}

/// It works once.
ui::Button& addBonusButton(ui::Text& amount, const char* name, const char* text, Action pay) {
    ui::Button& bonus = button(*amount.object().parent(), name, at(kMidRight, {-6, 0}, {174, kSmallestControl}),
                               kYellowTone, Icon::Gift, text, std::move(pay));
    lockAfterUse(bonus);
    return bonus;
}

void addPausePanel(Object& canvas, Level& level, TimeHandler& countdown, AudioClipManager& bank) {
    const Window paused = window(canvas, "PausePanel", "PAUSED", kSmallWindow, kBlueTone);
    level.PausePanel = paused.root;
    // The pause is a break for an interstitial, if the ads layer has one due.
    level.PauseButton->get<ui::Button>()->onClick = {action<&TimeHandler::Pasue>(countdown),
                                                     action<&Level::DailoguePause>(level), hide(*level.PauseButton),
                                                     services::adHook<&Adscaller::on_pause_AD>(level.world())};
    smash::addMusicSwitch(paused.body, at(kTopRight, {22, 22}, Vec2(kSmallestControl)), bank, level, level.SoundMuted,
                          "GamePlay_Handler.SoundMuted");
    level.Pause100txt = addCashRow(paused.body, "Pause100txt", 76, Icon::Coin, "CASH");
    level.Pause100 =
        addBonusButton(*level.Pause100txt, "Pause100", "+100", action<&Level::CashDoublePP>(level)).object();
    level.Pause100->get<ui::Button>()->onClick.add(action<&Level::WatchvideoPF>(level, kSmallBonusCash));
    paragraph(paused.body, "Hint", at(kTop, {0, -160}, {560, 96}),
              "Steer with the stick and walk into things to smash them.", 24);
    // The panel stays, and holds the touches back, until the count that the tap starts is over.
    addMainButton(paused.body, "Resume", Icon::Play, "RESUME", action<&Level::Resume_btn>(level));
    addExits(paused.body, level, true);
}

/// Over the pause panel, which it lets touches through to: the count and the ad box side by side, below the panel.
void addResumeOverlay(Object& canvas, Level& level) {
    Object& overlay = hiddenGroup(canvas, "loading");
    Object& strip = plate(overlay, "Strip", at(kBottom, {-180, 70}, {340, 56}));
    label(strip, "Caption", at(kMidLeft, {20, 0}, {200, 40}), "RESUMING", 26, kMidLeft, kSoftText);
    level.loading = overlay;
    level.loadingtext2 = label(strip, "loadingtext2", at(kMidRight, {-20, 0}, {100, 40}), "0%", 30, kMidRight);

    Object& notice = plate(overlay, "P_native", at(kBottom, {180, 70}, {340, 56}));
    label(notice, "Notice", stretch(8), "Ad break coming up", 24, kCentre, kGoldText);
    notice.setActive(false);
    level.P_native = notice;
}

void addWinPanel(Object& canvas, Level& level) {
    const Window won = window(canvas, "CompletePanel", "CITY SMASHED!", {640, 540}, kGreenTone);
    level.CompletePanel = won.root;
    SuccessText& lines = won.root.add<SuccessText>();
    lines.TimeReawardTxt = addCashRow(won.body, "TimeReawardTxt", 70, Icon::Clock, "TIME");
    lines.RadiationRewardTxt = addCashRow(won.body, "RadiationRewardTxt", 146, Icon::Radiation, "RADIATION");
    lines.TotalEarnTxt = addCashRow(won.body, "TotalEarnTxt", 222, Icon::Trophy, "TOTAL");
    ui::Button& twice =
        addBonusButton(*lines.TotalEarnTxt, "Rewardbtn", "+0", action<&SuccessText::CashDoubleSP>(lines));
    // The video buttons only note that they were pressed: the cash comes without a video.
    twice.onClick.add(
        {action<&SuccessText::Watchvideo>(lines, kDoubleReward), action<&SuccessText::Watchvideo2X>(lines)});
    lines.Rewardbtn = twice.object();
    lines.Reward2X = twice.object().findChild("Label")->get<ui::Text>();
    level.CashTextSS = addCashRow(won.body, "CashTextSS", 312, Icon::Coin, "CASH");
    addBonusButton(*level.CashTextSS, "Bonus250", "+250", action<&Level::CashDoubleSP>(level))
        .onClick.add({action<&Level::Watchvideo>(level, kDoubleReward), action<&Level::Watchvideo250>(level)});
    addMainButton(won.body, "Next", Icon::Next, "NEXT", {action<&Level::Btn_Next>(level), resultBreak(level)});
    addExits(won.body, level, true, resultBreak(level));
}

/// In the corner that the fail panel leaves free: a bonus of 250 on the cash above, once.
void addFailBonus(Object& body, Level& level) {
    ui::Button& bonus =
        roundButton(body, "CashFP", at(kBottomRight, {-44, kExitsAboveBottom}, {88, 88}), kYellowTone, Icon::Gift,
                    {action<&Level::CashDoubleFP>(level), action<&Level::Watchvideo250F>(level)});
    label(bonus, "Amount", at(kTop, {0, 16}, {110, 36}), "+250", 28, kCentre, kGoldText);
    lockAfterUse(bonus);
}

void addFailPanel(Object& canvas, Level& level, TimeHandler& countdown) {
    const Window failed = window(canvas, "levelFailedPanel", "LEVEL FAILED", kSmallWindow, kRedTone);
    countdown.levelFailedPanel = failed.root;
    level.Fail100txt = addCashRow(failed.body, "Fail100txt", 76, Icon::Coin, "CASH");
    level.CashFP = level.Fail100txt;
    level.Fail100 =
        addBonusButton(*level.Fail100txt, "Fail100", "+100", action<&Level::CashDoubleFaill>(level)).object();
    level.Fail100->get<ui::Button>()->onClick.add(action<&Level::WatchvideoPF>(level, kSmallBonusCash));
    paragraph(failed.body, "Hint", at(kTop, {0, -160}, {560, 96}),
              "Your strength drains all the time. Use rage and fire to smash faster, or buy more health and speed.",
              24);
    addMainButton(failed.body, "Restart", Icon::Restart, "RETRY", {action<&Level::Restart>(level), resultBreak(level)});
    addExits(failed.body, level, false);
    addFailBonus(failed.body, level);
}

void addCoinShower(Object& canvas, Level& level) {
    Object& flights = group(canvas, "ItemCollectEffect");
    flights.add<ui::ItemCollectEffect>().items["coin"] = {sprite(Icon::Coin), level.ScoreBar};
    Object& shower = hiddenGroup(canvas, "CoinAnim");
    ItemEffectHook& hook = shower.add<ItemEffectHook>();
    hook.start = shower;
    shower.add<EnableDisableEvent>().OnEnableEvent = action<&ItemEffectHook::generateeffect>(hook);
    level.CoinAnim = shower;
}

} // namespace

void addStatementPanel(Object& canvas, Levels_Statement& intro) {
    Object& statement = group(canvas, "statementPanel");
    intro.statementPanel = statement;
    ribbon(statement, "Title", at(kTop, {0, -24}, {380, 76}), "LEVEL " + toText(Globalscript::currentlevel));
    Object& strip = plate(statement, "Mission", at(kBottom, {0, 36}, {660, 116}));
    label(strip, "Caption", at(kTop, {0, -8}, {600, 32}), "YOUR MISSION", 24, kCentre, kGoldText);
    intro.missionTextMesh = label(strip, "missionTextMesh", at(kBottom, {0, 12}, {620, 64}), "", 48);
    popIn(*intro.missionTextMesh).setActive(false);
    button(statement, "Skip", at(kBottomRight, {-30, 56}, {220, 76}), kGreenTone, Icon::Skip, "SKIP",
           {action<&Levels_Statement::LevelPlay>(intro), show(*intro.All)});
}

void addPanels(Object& canvas, Level& level, TimeHandler& countdown, AudioClipManager& bank) {
    addPausePanel(canvas, level, countdown, bank);
    addResumeOverlay(canvas, level);
    addWinPanel(canvas, level);
    addFailPanel(canvas, level, countdown);
    addCoinShower(canvas, level);
}

} // namespace brontar::citysmash
