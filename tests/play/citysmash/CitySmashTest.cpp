// City smash played through its screens.
#include "support/PlayTest.h"

#include "ADstuff/AdIDs.h"
#include "frame/AudioClipManager.h"
#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/Debris.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/LevelTable.h"
#include "smash/citysmash/TimeHandler.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {
namespace {

// Plays through text commands and reads the screen as a player would; the game's own objects are
// used where a case has to be set up or measured. monster() and level() follow static pointers, so
// a level has to be loaded before they are called.
class CitySmash : public PlayTest {
protected:
    // The frames let the tap take effect before a test looks at the level. Tests that watch the
    // intro send the start command alone.
    void startLevel(int number) {
        play("start city " + toText(number));
        tap("Levels_Statement.LevelPlay");
        play("frames 3");
    }
    std::string autoplay() { return play("autoplay 200")["result"]; }
    // Suits widgets that show a bare number; value() does not accept text that gives none.
    int numberIn(const std::string& widget) { return parseInt(textOf(widget)).value(); }
    int count(const std::string& what) { return int(play("objects " + what)["objects"].size()); }
    static Player_Controller& monster() { return *Player_Controller::instance; }
    static GamePlay_Handler& level() { return *GamePlay_Handler::instance; }

    /// Sets a case up without playing for it.
    static void meetTargets() {
        GamePlay_Handler& l = level();
        l.BuildingScore = l.VehicleScore = l.HeliScore = l.TankScore = l.RadiationScore = l.GasStationScore = 0;
    }
    /// Units a scaled second, over open ground.
    float walkingSpeed() {
        // The first wait lets the monster get into its stride. Waits count real seconds while the
        // game runs faster, so the time is scaled as well: at a scale of 1.25, 5 units in 0.2 s
        // are 20 a second.
        play("wait 0.3");
        const Vec3 from = monster().object().position();
        play("wait 0.2");
        return distance(from, monster().object().position()) / (0.2f * GamePlay_Handler::kTimeScale);
    }
};

class CitySweep : public CitySmash, public testing::WithParamInterface<int> {};

TEST_P(CitySweep, TheBotWinsByTouch) {
    play("start city " + toText(GetParam()));
    EXPECT_EQ(autoplay(), "won");
    // The first levels are won with health to spare, and the last ones only just.
    const float healthLeft = monster().HealthAmount / monster().HealthMax;
    // Only the first three and the last five levels are held to a range of health; in between the
    // win is enough.
    if (GetParam() <= 3) {
        EXPECT_GT(healthLeft, 0.8f);
    } else if (GetParam() > kCityLevelCount - 5) {
        EXPECT_LT(healthLeft, 0.4f);
    }
}
// The end of a Range is left out, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Level, CitySweep, testing::Range(1, kCityLevelCount + 1), testing::PrintToStringParamName());

TEST_F(CitySmash, TheTownHoldsWhatEveryLevelAsksFor) {
    // The counts are taken in the last level but compared with the highest target of the whole
    // table, so this one town has to do for all levels.
    startLevel(kCityLevelCount);
    const LevelTable table = LevelTable::read(world().use<Folders>().assets);
    EXPECT_GE(count("Building"), 200);
    EXPECT_TRUE(std::ranges::is_sorted(table.buildings));
    // No more than three pieces of radiation may be asked for per building to be destroyed. Level
    // 2, with 7 buildings and 15 radiation, stays under its bound of 21.
    for (std::size_t i = 0; i < kCityLevelCount; ++i) EXPECT_LE(table.radiation[i], 3 * table.buildings[i]) << i;
    // With some to spare, so that no level ends in a hunt for the last one.
    EXPECT_GT(count("GasStation"), std::ranges::max(table.gasStations));
    EXPECT_GT(count("Heli"), std::ranges::max(table.helicopters));
    EXPECT_GT(count("Tank"), std::ranges::max(table.tanks));
    EXPECT_GT(count("Vehicles"), std::ranges::max(table.cars));
}

TEST_F(CitySmash, TheIntroReadsTheTargetsOutWhileTheMonsterWalksAndThenStartsPlay) {
    play("start city 2");
    const Vec3 start = monster().object().position();
    std::vector<std::string> lines;
    play("wait 2.5");
    // The counter goes up before the wait is chosen, so the lines are read at 2.5, 5.5 and 8.5 s
    // and the loop ends at 10.3 s. The stick must still be hidden then, and 0.4 s later be there
    // to touch.
    for (int line = 0; line < 3; ++line, play("wait " + toText(line < 3 ? 3.0f : 1.8f)))
        lines.push_back(textOf("missionTextMesh"));
    EXPECT_THAT(lines, testing::ElementsAre("Destroy 7 Buildings ", "Destroy 2 Cars ", "Collect 15 Radiation "));
    EXPECT_FALSE(onScreen("Stick"));
    EXPECT_GT(distance(start, monster().object().position()), 10) << "it always walks";

    EXPECT_EQ(play("wait 0.4")["timeScale"], 1.25);
    EXPECT_TRUE(canTouch("Stick"));
    EXPECT_THAT(textOf("RadiationCount"), testing::EndsWith(" / 15"));
    EXPECT_FALSE(onScreen("TanksCountText"));
    // Level 2 sets no target for tanks, so neither their counter nor any tank appears.
    EXPECT_EQ(count("Tank"), 0);
    EXPECT_FALSE(onScreen("Compass")) << "nothing points the way";
}

TEST_F(CitySmash, CarsAndHelicoptersStandWhereTheyArePlaced) {
    play("start city " + toText(kCityLevelCount));
    // Notes the place of each car and helicopter that is active and can still be hit, under its
    // id, so that the same prop can be found again later.
    const auto standing = [&] {
        std::map<int, Vec3> places;
        for (const char* tag : {"Vehicles", "Heli"})
            for (const Ref<Object>& each : world().allWithTag(tag))
                if (each->active() && each->get<Collider>()->live()) places[int(each->id())] = each->position();
        return places;
    };
    const std::map<int, Vec3> before = standing();
    // Without this, a level with no props at all would pass, as there would be nothing to compare.
    ASSERT_GT(before.size(), 40u);
    play("wait 5");
    for (const auto& [prop, place] : standing()) {
        // A prop may come alive during the wait and have no earlier place; one that went out of
        // play is missing from the second map and is not looked at.
        if (before.contains(prop)) {
            EXPECT_LT(distance(place, before.at(prop)), 0.01f) << prop;
        }
    }
}

TEST_F(CitySmash, WithNoInputTheTanksComeAndLevel25IsLostOnce) {
    play("start city 25");
    waitUntil(
        "the wave", [&] { return onScreen("EnemyCountText"); }, 150);
    // One tank for each place marked for the wave.
    EXPECT_EQ(count("'WaveTank(Clone)'"), count("SpawnAfterTag"));
    play("frames 2");
    // The wave goes with the end of the countdown, so the clock has to stand at zero and not run
    // below it.
    EXPECT_EQ(textOf("timeTM"), "0:00");

    waitUntil(
        "the failure", [&] { return canTouch("GamePlay_Handler.Restart"); }, 120);
    EXPECT_TRUE(onScreen("levelFailedPanel"));
    EXPECT_FALSE(onScreen("Stick"));
    tap("GamePlay_Handler.Restart");
    // A restart begins with the intro again, which is known by its Skip button.
    waitUntil("the restart", [&] { return canTouch("Skip"); });
    EXPECT_EQ(play("wait 3")["timeScale"], 1.25);
    // What was earned in the lost attempt is not carried into the new one.
    EXPECT_EQ(Globalscript::currentscore, 0);
}

TEST_F(CitySmash, ThePauseHoldsHealthAndCountdownAndTheResumeCountsBackIn) {
    startLevel(1);
    tap("GamePlay_Handler.DailoguePause");
    play("frames 2");
    // Taken while paused and compared again after the bonus video and the 20 s of waiting, during
    // which neither may move.
    const float health = monster().HealthAmount;
    const std::string time = textOf("timeTM");
    const int cash = numberIn("Pause100txt");
    play("tap GamePlay_Handler.CashDoublePP\nwait 20");
    EXPECT_EQ(monster().HealthAmount, health);
    EXPECT_EQ(textOf("timeTM"), time);
    // The bonus is added to the number on the panel, while the booked score stays at the amount
    // from before.
    EXPECT_EQ(numberIn("Pause100txt"), cash + 100);
    EXPECT_EQ(Globalscript::currentscore, cash);

    // The panel stays up, holding the touches back, until the count is over; a second tap starts no second count.
    journal().take(Channel::Log);
    // The second tap falls 2 s into the count, and the screen is read at 4.05 s. Time already runs
    // at the level's scale by then, though the panel is still up.
    EXPECT_EQ(play("tap GamePlay_Handler.Resume_btn\nwait 2\ntap GamePlay_Handler.Resume_btn\nwait 2.05")["timeScale"],
              1.25);
    EXPECT_EQ(textOf("loadingtext2"), "39%");
    EXPECT_TRUE(onScreen("P_native"));
    EXPECT_TRUE(onScreen("PausePanel"));
    EXPECT_FALSE(canTouch("TurnLeft"));
    waitUntil(
        "the pause button", [&] { return canTouch("PauseButton"); }, 6.5);
    EXPECT_FALSE(onScreen("PausePanel"));
    EXPECT_TRUE(canTouch("TurnLeft"));
    EXPECT_NE(textOf("timeTM"), time);
    // The log was emptied before the first tap, so a second count would show as a second entry.
    EXPECT_EQ(std::ranges::count(journal().entries(Channel::Log), "Loading"), 1);
    // Held here: a loop over a part of the answer would outlive the answer itself.
    const Json shown = play("tap PauseButton\nui");
    // The first letter is left off so that "Compass" and "compass" are both found.
    for (const auto& widget : shown["widgets"])
        EXPECT_EQ(widget.value("text", "").find("ompass"), std::string::npos) << widget.dump();
}

TEST_F(CitySmash, ThePauseMusicSwitchSilencesTheLevelsMusicUntilItIsPressedAgain) {
    startLevel(1);
    const SoundSource& music = *AudioClipManager::Instance->getSound("music")->source;
    ASSERT_TRUE(music.playing());
    tap("PauseButton");
    // The button names the present state: MusicOn is shown while music plays and silences it, and
    // MusicOff brings it back.
    tap("MusicOn");
    EXPECT_FALSE(music.playing());
    tap("Resume");
    // Long enough for the count back into play, so music that the resume itself started again
    // would be noticed.
    play("wait 6");
    EXPECT_FALSE(music.playing()) << "play goes on in silence";
    tap("PauseButton");
    tap("MusicOff");
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(canTouch("MusicOn"));
}

/// Past the spacing that the ads layer keeps after it starts.
constexpr const char* kPastTheAdSpacing = "wait 16";

TEST_F(CitySmash, ThePauseIsAnAdBreakUnlessItsSwitchIsOff) {
    for (const bool switchedOff : {false, true}) {
        startLevel(1);
        // An advertisement tapped for any sooner would be held back by the spacing, and the pass
        // with the switch left alone would fail.
        play(kPastTheAdSpacing);
        // Works the other way round from its name: true keeps the pause free of advertisements.
        AdIDs::checkFull_Pause = switchedOff;
        journal().take(Channel::Ads);
        play("tap PauseButton\nframes 5");
        EXPECT_EQ(journal().mentions(Channel::Ads, "interstitial"), !switchedOff) << switchedOff;
        EXPECT_EQ(play("state")["timeScale"], 0);
        // The next pass needs a new start, with the spacing counted from the beginning.
        quit();
    }
}

TEST_F(CitySmash, TheFailPanelsVideoBonusPaysOnceWhileTimeStandsStillAndRetryIsABreak) {
    startLevel(1);
    play(kPastTheAdSpacing);
    // As much as the full health, so the level is lost at once.
    monster().DamageEffect(100);
    tap("CashFP");
    // The panel shows whole cash, so the level's score is rounded down before the two are
    // compared.
    const int cash = int(std::floor(level().currentscore));
    const float booked = Globalscript::currentscore;
    play("wait 5.5");
    EXPECT_EQ(play("state")["timeScale"], 0);
    EXPECT_EQ(numberIn("Fail100txt"), cash + 250);
    // The button is no longer open to touch after one use, which keeps the bonus from being paid
    // twice.
    EXPECT_FALSE(canTouch("CashFP"));
    EXPECT_EQ(Globalscript::currentscore, booked) << "the bonus is only shown";

    journal().take(Channel::Ads);
    // The retry has to bring its own advertisement, hence the emptied journal before it.
    play("tap GamePlay_Handler.Restart\nframes 5");
    EXPECT_TRUE(journal().mentions(Channel::Ads, "interstitial"));
}

TEST_F(CitySmash, AWinShowsAndBooksTheCashAndCannotTurnIntoALoss) {
    play("pref UnlockLevel 10");
    startLevel(3);
    // The fraction shows where the cash is cut: the panel and the stored score both have to give
    // 250.
    Globalscript::currentscore = 250.7f;
    level().Success();
    // The blow comes after the win and may take health, but must not bring up the fail panel.
    monster().DamageEffect(99.5f);
    play("wait 3");
    EXPECT_FALSE(onScreen("levelFailedPanel"));
    EXPECT_EQ(numberIn("RadiationRewardTxt"), 250);
    const int total = numberIn("TotalEarnTxt");
    EXPECT_EQ(total, 250 + numberIn("TimeReawardTxt"));
    play("tap SuccessText.CashDoubleSP\nwait 2.6");
    EXPECT_EQ(numberIn("TotalEarnTxt"), 2 * total);
    // Neither the time reward nor the doubling is stored, just the 250 of the run itself.
    EXPECT_EQ(pref("Score"), 250);

    tap("GamePlay_Handler.Btn_Next");
    tap("Levels_Statement.LevelPlay");
    EXPECT_EQ(pref("UnlockLevel"), 11);
    // The next win books the whole run again: 250.7 and then 250.7 more, on top of the first booking.
    level().Success();
    // Two times 250.7 is 501.4, which is cut to 501, so the stored score ends at 751.
    EXPECT_EQ(pref("Score"), 250 + 501);
}

TEST_F(CitySmash, ByTapsAloneFromTheMenuToTheSecondLevelAndHome) {
    // The order counts: each video covers the menu until AdClose is tapped, and two of them come
    // before the mode button.
    for (const char* button : {"Play", "CityVideo", "AdClose", "CityVideo", "AdClose", "Mode_Starbtn", "Level1"}) {
        tap(button);
        play("wait 1");
    }
    waitForScene("GamePlay2");
    ASSERT_EQ(autoplay(), "won");
    tap("GamePlay_Handler.Btn_Next");
    tap("Levels_Statement.LevelPlay");
    tap("GamePlay_Handler.DailoguePause");
    EXPECT_EQ(textOf("Level"), "Level No: 2");
    tap("GamePlay_Handler.Btn_Main");
    waitForScene("MainScene");
    // The stored number is one behind the label: with level 1 won it is 1, while the pause panel
    // already says level 2.
    EXPECT_EQ(pref("UnlockLevel"), 1);
    EXPECT_GT(int(pref("Score")), 0);
    EXPECT_TRUE(journal().mentions(Channel::Events, "QRN4_Vombra_GP"));
}

TEST_F(CitySmash, AVideoRefillsTheFireAndCostsNeitherHealthNorTime) {
    startLevel(30);
    // With no fire left, the button opens a video instead of breathing fire. The line breaks
    // divide the text into separate commands.
    play("pref FireBreathCount 0\n tap fireBreathButton\n wait 0.5");
    const auto standing = [] {
        return std::pair(monster().HealthAmount, level().object().get<TimeHandler>()->timeToCompleteLevel);
    };
    const auto before = standing();
    play("wait 5");
    // Compared exactly, since with time at a stop not even a small change is allowed.
    EXPECT_EQ(standing(), before);
    play("tap AdClose\n wait 1");
    // The countdown runs on once the video is closed, so it was merely held and not switched off.
    EXPECT_LT(standing().second, before.second);
    EXPECT_EQ(textOf("powerText"), "3");
}

TEST_F(CitySmash, LooseBarrelsLeapFromTheMonstersFeet) {
    startLevel(1);
    Object& barrels = world().first<Explosion>()->object();
    // 14 units ahead and one above the ground; the monster walks by itself, so it reaches the
    // barrels without any input.
    barrels.setPosition(monster().object().position() + monster().object().forward() * 14.0f + kUp);
    waitUntil(
        "the leap", [&] { return barrels.position().y > 3; }, 5);
    play("wait 4");
    // Between -2 and 4 counts as back on the ground, so barrels that kept rising or fell through
    // would fail.
    EXPECT_NEAR(barrels.position().y, 1, 3);
}

TEST_F(CitySmash, TheLastLevelLeadsBackToTheMenu) {
    startLevel(kCityLevelCount);
    meetTargets();
    tap("GamePlay_Handler.Btn_Next");
    waitForScene("MainScene");
    EXPECT_EQ(pref("UnlockLevel"), 49);
    // With no further level to go to, the choice returns to the first one.
    EXPECT_EQ(Globalscript::currentlevel, 1);
}

TEST_F(CitySmash, StoredValuesOutOfRangeAreClamped) {
    play("pref selectedplayer 99\npref speed6 40.0\npref health6 -3.0\npref UnlockLevel -7");
    startLevel(1);
    // An index of 99 would lie beyond the last monster, so the last one is taken.
    EXPECT_EQ(monster().selectedplayer, kMonsterCount - 1);
    EXPECT_EQ(monster().HealthMax, 100);
    meetTargets();
    tap("GamePlay_Handler.Btn_Next");
    play("frames 2");
    // The stored -7 has to be lifted to 0 before the win adds one; otherwise this would be -6.
    EXPECT_EQ(pref("UnlockLevel"), 1);

    play("pref selectedplayer -1\npref Score -5\nload Brontar_GamePlay");
    EXPECT_EQ(textOf("score"), "0");
}

TEST_F(CitySmash, TheSelectionScreenPicksWithoutAWordAndLeadsOnlyBackToTheModes) {
    play("pref Score 5000\nload Brontar_GamePlay\nwait 1");
    const auto shown = [&] {
        std::set<std::string> names;
        const playtest::Json screen = play("ui");
        // The answer is held in a variable of its own, because the loop walks through a part of
        // it.
        for (const playtest::Json& widget : screen["widgets"]) names.insert(widget["name"]);
        return names;
    };
    // The list is taken once before tapping, so each action shown at the start gets its turn even
    // if a tap changes the screen.
    const playtest::Json screen = play("ui");
    for (const playtest::Json& widget : screen["widgets"])
        for (const std::string action : widget.value("actions", playtest::Json::array()))
            if (action != "SelectionExits.BackToMenu") play("tap '" + action + "'\nwait 3");
    EXPECT_EQ(scene(), "Brontar_GamePlay");
    // Tapping everything but the way back has neither left the scene nor chosen another monster.
    EXPECT_EQ(pref("selectedplayer"), 0);

    play("tap PlayerSelection.Nextbtn\ntap PlayerSelection.unlockPlayer\nwait 1");
    const std::set<std::string> before = shown();
    play("tap PlayerSelection.SelectPlayer\nframes 2");
    EXPECT_EQ(pref("selectedplayer"), 1);
    // Choosing a monster adds no message and takes no widget away.
    EXPECT_EQ(shown(), before);

    tap("SelectionExits.BackToMenu");
    waitForScene("MainScene");
    EXPECT_TRUE(canTouch("PlayRunner"));
}

TEST_F(CitySmash, WhatIsBoughtOnTheSelectionScreenShowsInPlay) {
    // The monster walks from the start, and is measured before it reaches the first building.
    startLevel(1);
    // Measured before anything is bought, as the base for the comparison at the end.
    const float plainSpeed = walkingSpeed();

    // One step back from the first monster leads to one that 1450 cannot pay for. It offers no
    // upgrade while locked, and the attempt to unlock it brings the message.
    play("pref Score 1450\nload Brontar_GamePlay\ntap PlayerSelection.Prevbtn\nframes 2");
    EXPECT_FALSE(onScreen("PlayerSelection.Upgradeseed"));
    play("tap PlayerSelection.unlockPlayer\nframes 2");
    EXPECT_TRUE(onScreen("NotEnoughMoney"));
    // The two Nextbtn taps undo the step back and go on to the monster with index 1. The purchases
    // that follow use up the whole 1450.
    for (const char* button : {"Nextbtn", "Nextbtn", "unlockPlayer", "Upgradeseed", "Upgradehealth", "Upgradeseed"})
        play("tap PlayerSelection." + std::string(button) + "\nwait 0.5");
    EXPECT_EQ(textOf("score"), "0");
    EXPECT_EQ(pref("speed1"), 2.0);
    // Buying alone does not choose the monster; the preference is first written when SelectPlayer
    // is tapped.
    EXPECT_EQ(pref("selectedplayer"), nullptr);

    tap("PlayerSelection.SelectPlayer");
    startLevel(1);
    // Compared with the first monster's pace, in scaled seconds both times, so the level's time
    // scale plays no part in the difference.
    EXPECT_GT(walkingSpeed(), plainSpeed + 2);
    EXPECT_EQ(monster().selectedplayer, 1);
    EXPECT_THAT(textOf("HealthText"), testing::EndsWith("/115"));
}

} // namespace
} // namespace brontar
