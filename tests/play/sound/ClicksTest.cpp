// Where a tap on a button clicks: on the menu, the panels of the city levels and of the open world, and the windows of
// the monster map; nowhere else.
#include "play/map/MapTest.h"

namespace brontar::maplevels {
namespace {

struct Case {
    const char* name;
    /// Commands that lead to the screen, and the widgets tapped on the way there.
    const char* commands;
    std::vector<const char*> before;
    const char* tapped;
    bool clicks;
};

void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

class ClickHeardWhen : public MapTest, public testing::WithParamInterface<Case> {};

TEST_P(ClickHeardWhen, TheScreenAsksForIt) {
    const Case& given = GetParam();
    if (std::string_view(given.commands) == "map") openMap();
    else play(given.commands);
    // The open world's hud waits for the landing.
    constexpr double kLongestWait = 120;
    for (const char* widget : given.before) tap(widget, kLongestWait);
    waitUntil(
        given.tapped, [&] { return canTouch(given.tapped); }, kLongestWait);
    journal().take(Channel::Sounds);
    play(std::string("tap '") + given.tapped + "'");
    EXPECT_EQ(std::ranges::count(journal().entries(Channel::Sounds), "Click"), given.clicks ? 1 : 0);
}

constexpr const char* kMenu = "load MainScene\nwait 0.5";
constexpr const char* kModes = "pref UnlockLevelScale 3\nload MainScene\nwait 0.5\ntap Play";
constexpr const char* kSelection = "pref Score 5000\nload Brontar_GamePlay\nwait 1";
constexpr const char* kWorld = "start world";

INSTANTIATE_TEST_SUITE_P(
    Screens, ClickHeardWhen,
    testing::Values(
        // The frame around the modes: silent but for the menu's own buttons.
        Case{"SplashPrivacy", "wait 1", {}, "SplashPrivacy", false},
        Case{"GateNotice", "device fill false\nload MainScene\nwait 0.5\ntap Play", {"MapVideo"}, "NoAdOk", false},
        Case{"HouseInterstitial", "load FullScrenInstertitial\nframes 3", {}, "AdClose", false},
        Case{"MenuPanelChange", kMenu, {}, "Play", true}, Case{"MenuRate", kMenu, {}, "Rate", true},
        Case{"MenuModeGate", kModes, {}, "PlayWorld", true}, Case{"MenuAlert", kModes, {"PlayWorld"}, "AlertOk", true},
        Case{"RatingStar", kMenu, {"Rate"}, "RateStar3", false},
        Case{"SelectionNext", kSelection, {}, "PlayerSelection.Nextbtn", false},
        Case{"SelectionStat", kSelection, {}, "PlayerSelection.Upgradeseed", false},
        Case{"SelectionChoice", kSelection, {}, "PlayerSelection.SelectPlayer", false},
        // The runner's buttons.
        Case{"RunnerStart", "start runner 1", {}, "PlayerScale.ResetTime", false},
        Case{"RunnerMusic", "start runner 1", {"PlayerScale.ResetTime"}, "MusicOn", false},
        // City smash: its panels, and the pause, whose own rule clicks.
        Case{"CityIntro", "start city 1", {}, "Levels_Statement.LevelPlay", true},
        Case{"CityPause", "start city 1", {"Levels_Statement.LevelPlay"}, "GamePlay_Handler.DailoguePause", true},
        Case{"CityPanelMusic",
             "start city 1",
             {"Levels_Statement.LevelPlay", "GamePlay_Handler.DailoguePause"},
             "MusicOn",
             true},
        Case{"CityPanelBonus",
             "start city 1",
             {"Levels_Statement.LevelPlay", "GamePlay_Handler.DailoguePause"},
             "Pause100",
             true},
        // The open world: its panels, but not its controls.
        Case{"WorldJump", kWorld, {}, "MainControllerOpenWorld.JumpFromPlane", false},
        Case{"WorldPhone", kWorld, {"MainControllerOpenWorld.JumpFromPlane"}, "PhonePick", false},
        Case{"WorldPause",
             kWorld,
             {"MainControllerOpenWorld.JumpFromPlane"},
             "MainControllerOpenWorld.DailoguePause",
             true},
        Case{"WorldPanel",
             kWorld,
             {"MainControllerOpenWorld.JumpFromPlane", "MainControllerOpenWorld.DailoguePause"},
             "MainControllerOpenWorld.Resume_btn",
             true},
        // The monster map: its windows only.
        Case{"MapLevelButton", "map", {}, "Level1", false}, Case{"MapMenu", "map", {}, "Menu", false},
        Case{"MapWindow", "map", {"Level1"}, "Close", true}, Case{"MapLevelControl", "start map 1", {}, "Pause", false},
        Case{"MapLevelWindow", "start map 1", {"Pause"}, "Resume", true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brontar::maplevels
