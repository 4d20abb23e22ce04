/*
 * Builds the on-screen display and touch controls, and wires them to the level controller and the
 * monster. addLevelController comes first, since addHud writes the widgets it makes into that
 * controller's fields. Presses go the other way, from the buttons to handlers on the controls
 * group or on the monster. The monster must be complete by then, because the fire button looks up
 * one of its components during building.
 */
#include "content/scenes/smash/Hud.h"

#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/HideAfter3f.h"
#include "platform/Platform.h"
#include "platform/ui/Stack.h"
#include "smash/citysmash/LevelTable.h"
#include "smash/monster/PlayerUserInput.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/RageControl.h"
#include "smash/monster/Tags.h"

namespace brontar::smash {
namespace {

using namespace widgets;

constexpr Vec2 kRowSize{190, 40};
// Leaves a gap of 4 between rows that are 40 high.
constexpr float kRowStep = 44;

// The tick is a child of the count, not of the row, so it can be reached from the text that is
// returned. It starts hidden, as does the row unless `shown` is set.
ui::Text& addCounter(Object& column, const char* name, Icon which, bool shown = false) {
    Object& row = plate(column, std::string(name) + "Row", at(kTopLeft, {0, 0}, kRowSize));
    icon(row, "Icon", at(kMidLeft, {2, 0}, {42, 42}), which);
    ui::Text& count = label(row, name, at(kMidLeft, {48, 0}, {108, 36}), "0 / 0", 24);
    ui::Image& done = icon(count.object(), "Done", at(kMidRight, {28, 0}, {28, 28}), Icon::Tick);
    done.color = kGoodText;
    popIn(done).setActive(false);
    row.setActive(shown);
    return count;
}

// The height allows for seven rows, the level's name and six counters, which comes to 308. The
// order of the calls is the order of the children, and it has to keep matching the order of the
// level's counters, so add or move rows with care.
Object& addCounters(Object& parent, GamePlay_Handler& level) {
    Object& column = group(parent, "UITarget", at(kTopLeft, {20, -76}, {kRowSize.x, 7 * kRowStep}));
    column.add<ui::Stack>(Vec2{0, -kRowStep});
    level.Level = label(column, "Level", at(kTopLeft, {0, 0}, kRowSize), "", 26, kCentre, kGoldText);
    level.buildingCountText = addCounter(column, "buildingCountText", Icon::Building, true);
    level.vehiclesCountText = addCounter(column, "vehiclesCountText", Icon::Car);
    level.HeliCountText = addCounter(column, "HeliCountText", Icon::Helicopter);
    level.TanksCountText = addCounter(column, "TanksCountText", Icon::Tank);
    level.RadiationCount = addCounter(column, "RadiationCount", Icon::Radiation);
    level.GasStationText = addCounter(column, "GasStationText", Icon::Fuel);
    return column;
}

// The turn buttons report press and release separately, so both actions of a button have to be
// linked for a turn to end when the finger lifts.
void addSteering(Object& controls, Player_Controller& monster) {
    stick(controls, "Stick", at(kBottomLeft, {44, 32}, {200, 200}));
    PlayerHandler& handler = controls.add<PlayerHandler>();
    handler.Player = monster.object();
    holdButton(controls, "TurnLeft", at(kBottomRight, {-150, 28}, {104, 104}), kBlueTone, Icon::Left,
               action<&PlayerHandler::OnLeftButtonDown>(handler), action<&PlayerHandler::OnLeftButtonUp>(handler));
    holdButton(controls, "TurnRight", at(kBottomRight, {-30, 28}, {104, 104}), kBlueTone, Icon::Right,
               action<&PlayerHandler::OnRightButtonDown>(handler), action<&PlayerHandler::OnRightButtonUp>(handler));
}

void addRageButton(Object& controls, Player_Controller& monster) {
    const Vec2 corner{-152, 152};
    RageControl& rage = controls.add<RageControl>();
    rage.monster = monster;
    // The offset of 10 is half the difference between the gauge's 124 and the button's 104, so the
    // gauge forms an even ring round the button. Change one size and the offset has to follow.
    rage.gauge = dial(controls, "RageGauge", at(kBottomRight, corner + Vec2{10, -10}, {124, 124}), kYellowTone);
    rage.button = holdButton(controls, "Rage", at(kBottomRight, corner, {104, 104}), kRedTone, Icon::Rage,
                             action<&Player_Controller::Sprint>(monster));
}

void addFireButton(Object& controls, GamePlay_Handler& level, Player_Controller& monster) {
    // The rules expect the normal face as child 1 and the video face as child 2.
    Object& fire = group(controls, "fireBreathButton", at(kBottomRight, {-24, 170}, {104, 104}));
    // The disc is made first to take child 0, which leaves 1 for the flame and 2 for the video
    // face. Anything new has to be created after those.
    ui::Image& disc = patch(fire, "Disc", stretch(), kWhite);
    disc.shape = {ui::kFullyRound, kOrangeTone.light, kOrangeTone.dark, 4, kInk, 8};
    icon(fire, "Flame", centred({68, 68}), Icon::Fire);
    // Starts hidden, so that the two faces do not show on top of each other.
    Object& video = hiddenGroup(fire, "Video");
    icon(video, "Flame", centred({48, 48}, {0, 20}), Icon::Fire);
    icon(video, "Icon", centred({44, 44}, {0, -22}), Icon::Video);

    ui::Image& badge = patch(fire, "Badge", at(kTopRight, {6, 6}, {38, 38}), kInk, ui::kFullyRound);
    monster.powerText = label(badge, "powerText", stretch(), "0", 24);
    Object& bonus = popIn(label(fire, "AbilityAnim", at(kTop, {0, 56}, {100, 50}), "+1", 44, kCentre, kGoldText));
    bonus.setActive(false);
    monster.AbilityAnim = bonus;

    level.fireBreathButton = fire.add<ui::Button>();
    // The lookup happens now, not at the press, so the monster must already have its
    // PlayerUserInput. addMonster sees to that.
    level.fireBreathButton->onDown =
        action<&PlayerUserInput::OnFireBreathButtonClick>(monster.object().get<PlayerUserInput>());
}

} // namespace

// The table is a local copy, so its lists are moved into the controller instead of being copied,
// and it must not be read again afterwards. The link goes both ways: the controller knows the
// monster's object, and the monster knows the controller.
GamePlay_Handler& addLevelController(Object& object, Player_Controller& monster) {
    LevelTable table = LevelTable::read(object.world().use<Folders>().assets);
    GamePlay_Handler& level = object.add<GamePlay_Handler>();
    level.PlayerBrontar = monster.object();
    level.buildingCount = std::move(table.buildings);
    level.GasStationCount = std::move(table.gasStations);
    level.vehiclesCount = std::move(table.cars);
    level.radiationCount = std::move(table.radiation);
    level.tankcount = std::move(table.tanks);
    level.HeliCount = std::move(table.helicopters);
    level.winningSound = sounds::kWin;
    sounds::addSource(object);
    monster.uiController = level;
    return level;
}

// Health, counters, timer slot and tank warning sit under game_Canvas, so they are hidden together
// with it. Cash, the pause button, the controls and the no-video note hang straight from the
// canvas and are not affected by that.
Hud addHud(Object& canvas, GamePlay_Handler& level, Player_Controller& monster) {
    Object& display = group(canvas, "game_Canvas");
    level.game_Canvas = display;
    level.HealthBar = statBar(display, "HealthBar", at(kTopLeft, {20, -20}, {300, 48}), kGreenTone, Icon::Heart);
    // Lies over the bar: it begins 50 further right, clear of the icon, and is 4 short of the bar
    // at top and bottom.
    level.HealthText = label(display, "HealthText", at(kTopLeft, {70, -24}, {230, 40}), "", 24);
    Object& counters = addCounters(display, level);
    Object& timerSlot = group(display, "Timer", at(kTop, {0, -20}, {170, 56}));
    // Despite its name this holds a fixed warning, not a number, and it starts hidden.
    level.EnemyCountText =
        label(display, "EnemyCountText", at(kTop, {0, -80}, {420, 40}), "THE TANKS ARE HERE!", 28, kCentre, kBadText);
    pulse(*level.EnemyCountText).setActive(false);

    level.SText = counter(canvas, "SText", at(kTopRight, {-108, -26}, {190, 56}), Icon::Coin);
    // The text is only part of the cash display. Its parent is kept as well, so that the whole of
    // it can be shown or hidden.
    level.ScoreBar = level.SText->object().parent();
    level.PauseButton =
        roundButton(canvas, "PauseButton", at(kTopRight, {-20, -18}, Vec2(kSmallestControl)), kBlueTone, Icon::Pause)
            .object();

    Object& controls = group(canvas, "Controls");
    // Stick, buttons, PlayerHandler and RageControl are all on or under this one object, so the
    // controller can switch them as a group.
    level.Controls = controls;
    addSteering(controls, monster);
    addRageButton(controls, monster);
    addFireButton(controls, level, monster);

    // Low, so that the ads layer's own notice of the same news does not cover it.
    Object& noVideo =
        toast(canvas, "NoVideo", "No video is available right now", Icon::Video, at(kBottom, {0, 60}, {560, 68}));
    noVideo.add<HideAfter3f>();
    level.NoVideo = noVideo;
    return {counters, timerSlot};
}

} // namespace brontar::smash
