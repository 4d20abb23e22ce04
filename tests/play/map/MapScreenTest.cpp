/*
 * Drives the monster map through its own buttons, from the daily reward to the loading scene. In
 * most cases givenSave writes keys into the save file, openMap launches the session and loads the
 * map, and taps do the rest. givenSave has to come before openMap, because the keys must be on
 * disk when the app starts. Results are read from the screen, from saved() in memory, or from
 * onDisk(), which parses the file again. A widget is tapped by its object name or by the
 * Class.Method that its button calls.
 */
#include "MapTest.h"

#include "maplevels/UpgradesManagers.h"
#include "maplevels/sound/SoundsManager.h"
#include "maplevels/ui/PlayerSelection_MonsterSmash.h"
#include "maplevels/ui/UIMapScreens.h"
#include "maplevels/ui/UIWindowPlays.h"
#include "smash/selection/PlayerSelection.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace brontar::maplevels {
namespace {

using MapScreenTest = MapTest;

// One element of levelData, to be put inside the array's brackets. Three earned stars and the
// enemy star add up to the four that open a harder start.
constexpr const char* kFourStars = R"({"unlocked":true,"starsEarned":[true,true,true],"enemyStarEarned":true})";

TEST_F(MapScreenTest, AFirstRunsRewardLevelAndUpgradeAreAllThereInTheSecond) {
    // The loop taps the video until the map's button can be touched, so one lambda serves both
    // runs: the first has to earn the map, while the second skips the loop if the map is already
    // open.
    const auto enterFromTheMenu = [&] {
        tap("Play");
        while (!canTouch("PlayMap")) {
            tap("MapVideo");
            wait(3);
        }
        tap("PlayMap");
        waitForScene("MenuMap");
        wait(1);
    };
    enterFromTheMenu();
    tap("Daily");
    tap("UIDailyRewards.OnCollectPressed");
    EXPECT_EQ(textOf("infoText"), "Added +50 rads");
    tap("Level1");
    tap("UIWindowPlays.LevelStart");
    waitForScene("MapLevel1");
    ASSERT_EQ(play("autoplay 120")["result"], "won");
    EXPECT_EQ(textOf("taskText"), "Complete level");
    tap("UIIngameEnding.LevelEnd");
    waitForScene("MenuMap");
    EXPECT_TRUE(onScreen("exclamationIcon") && onScreen("upgradeExclamation"));
    tap("upgradeButton");
    // Read after the level has paid and before the purchase, so the second run can expect exactly
    // 300 less, however much the win brought in.
    const int before = saved().coinCount;
    tap("buyButton");
    tap("Close");
    tap("Menu");
    tap("UIManager.ExitBtn");
    EXPECT_EQ(play("state")["quit"], true);
    // Ends the first run. What the second run shows must then come from storage and not from
    // objects left in memory.
    quit();

    enterFromTheMenu();
    EXPECT_EQ(textOf("gameCashText"), toText(before - 300));
    // One level won with its three stars and its enemy star gives 4.
    EXPECT_EQ(textOf("starsText"), "4");
    EXPECT_FALSE(onScreen("dailyExclamation") || onScreen("exclamationIcon"));
    tap("Level2");
    tap("UIWindowPlays.LevelStart");
    waitForScene("MapLevel2");
    EXPECT_EQ(textOf("hpText"), "130/130");
}

TEST_F(MapScreenTest, ASecondQuickTapOnAWindowsButtonIsHeldBackFromWhatLayUnderIt) {
    openMap();
    tap("Daily");
    wait(1);
    // The place is kept while the window is open, since the later taps must hit the same pixels
    // after the button has gone.
    const ui::PixelRect collect = ui::pixelRectOf(*world().findByName("Collect"));
    const std::string spot = fmt::format("{} {}", int(collect.centre().x), int(collect.centre().y));
    const auto tapThere = [&](int finger) {
        play(fmt::format("touch {0} down {1}\nframes 2\ntouch {0} up {1}", finger, spot));
    };
    tapThere(1);
    // The second finger comes down only six frames after the first is lifted, while the collected
    // reward's window is giving way to the map.
    play("frames 6");
    tapThere(2);
    wait(1);
    EXPECT_EQ(textOf("infoText"), "Added +50 rads");
    // The reward was paid by the first tap, and the second opened neither level window. The third
    // tap at the same spot does open one, which proves that there was something underneath to hit.
    EXPECT_FALSE(onScreen("windowLocked") || onScreen("windowPlay"));
    // A while later the map is as it was: a locked level lies there.
    tapThere(3);
    play("frames 2");
    EXPECT_TRUE(onScreen("windowLocked"));
}

TEST_F(MapScreenTest, ALevelBoughtAtItsLockStaysOpen) {
    givenSave(R"("coinCount":500)");
    openMap();
    // Index 1 is the lock of Level3 and index 0 that of Level2. The 500 coins do not pay for the
    // further one, so the refusal is tested first and must leave the coins whole for the second
    // purchase.
    tapNth("imgLock", 1);
    EXPECT_EQ(textOf("unlockText"), "earn 6 more stars to unlock");
    tap("UIWindowLockeds.UnlockPressed");
    EXPECT_TRUE(onScreen("windowNoCoins"));
    tap("Ok");
    tap("Close");

    tapNth("imgLock", 0);
    tap("UIWindowLockeds.UnlockPressed");
    EXPECT_EQ(onDisk().coinCount, 0);
    // The map is loaded once more, so the open level has to come from kept progress and not from
    // the window that sold it.
    openMap();
    EXPECT_TRUE(canTouch("Level2"));
    EXPECT_FALSE(canTouch("Level3"));
    tap("Level2");
    tap("UIWindowPlays.LevelStart");
    waitForScene("MapLevel2");
}

/// The texts on the screen that end in that.
std::vector<std::string> textsEndingIn(World& world, std::string_view end) {
    // Widgets without a text are passed over, and matches are copied out of the widget list. Only
    // the end counts: for "%", a text "45%" is found and "45% done" is not.
    std::vector<std::string> found;
    for (const ui::WidgetInfo& widget : ui::listWidgets(world))
        if (widget.text && widget.text->ends_with(end)) found.push_back(*widget.text);
    return found;
}

TEST_F(MapScreenTest, ThePlayWindowNamesNoTaskAndNoArmyOfTheLevel) {
    openMap();
    tap("Level1");
    wait(1);
    // Without an open window the search below would find nothing and the test would pass for no
    // reason.
    ASSERT_TRUE(canTouch("UIWindowPlays.LevelStart"));
    // Matches for every task type and for the enemies are gathered before the check, so a failure
    // prints all of them together.
    std::vector<std::string> told;
    for (const LevelTasks& task : levels().levels.at(0).tasks)
        std::ranges::move(textsEndingIn(world(), nameOf(task.type)), std::back_inserter(told));
    std::ranges::move(textsEndingIn(world(), nameOf(LevelTasksTypes::Enemies)), std::back_inserter(told));
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST_F(MapScreenTest, TheMapsLoadingBarsShowNoPercentage) {
    openMap();
    tap("Menu");
    tap("UIManager.LoadObjectAfterLoading");
    wait(1);
    // The bar must really be up, or the missing percentage would prove nothing. The same holds for
    // the second bar, on the way from a level back to the map.
    ASSERT_TRUE(onScreen("loadingSlider"));
    EXPECT_THAT(textsEndingIn(world(), "%"), testing::IsEmpty());
    tap("Level1");
    tap("UIWindowPlays.LevelStart");
    waitForScene("MapLevel1");
    tap("Pause");
    tap("Home");
    wait(1);
    ASSERT_TRUE(onScreen("loadingSlider"));
    EXPECT_THAT(textsEndingIn(world(), "%"), testing::IsEmpty());
}

TEST_F(MapScreenTest, PlayOpensTheFirstLevelUntilAnotherIsChosen) {
    givenSave(fmt::format(R"("levelData":[{}])", kFourStars));
    openMap();
    ASSERT_TRUE(canTouch("Level2"));
    tap("UIMapScreens.initBtn");
    // The colon and space belong to the prefix: "Level 10: " does not start with "Level 1: ".
    EXPECT_THAT(textOf("Title"), testing::StartsWith("Level 1: "));
    tap("Close");
    tap("Level2");
    // The window is closed without a start, so tapping the level is by itself enough to choose it
    // for the play button.
    tap("Close");
    tap("UIMapScreens.initBtn");
    EXPECT_THAT(textOf("Title"), testing::StartsWith("Level 2: "));
}

TEST_F(MapScreenTest, OnlyBuyingAnUpgradeTakesTheUpgradeMarkAway) {
    givenSave(R"("coinCount":500)");
    openMap();
    ASSERT_TRUE(onScreen("upgradeExclamation"));
    tap("Level1");
    tap("UIWindowPlays.UnlockPressed");
    // Free play took 400 of the 500 coins, so a purchase did go through. Neither that spending nor
    // the small sum left may clear the mark.
    ASSERT_EQ(textOf("gameCashText"), "100");
    tap("Close");
    EXPECT_TRUE(onScreen("upgradeExclamation"));
}

TEST_F(MapScreenTest, EachHarderStartOpensWithFourStarsInTheOneBefore) {
    // Level 1 has all four stars, level 2 only two and the enemy star, which makes three. So level
    // 2 keeps its first harder start shut, while level 1 opens that one but not the second, having
    // no stars from the first.
    givenSave(fmt::format(R"("levelData":[{},{{"starsEarned":[true,true],"enemyStarEarned":true}}])", kFourStars));
    openMap();
    tap("Level2");
    wait(1);
    EXPECT_FALSE(canTouch("UIWindowPlays.LevelStartHard1"));
    tap("Close");
    tap("Level1");
    wait(1);
    EXPECT_FALSE(canTouch("UIWindowPlays.LevelStartHard2"));
    tap("UIWindowPlays.LevelStartHard1");
    waitForScene("MapLevel1");
    // The target comes from countHM1, the count for this harder start. The time scale of 1 below
    // shows that no stopped clock was carried into the level.
    EXPECT_EQ(textOf("raizedCounter"), "0/" + toText(playedLevel().tasks[0].countHM1));
    EXPECT_EQ(play("state")["timeScale"], 1);
}

TEST_F(MapScreenTest, FreePlayIsBoughtOnceHasNoClockOrArmyAndIsLeftByThePause) {
    givenSave(R"("coinCount":900)");
    openMap();
    tap("Level1");
    wait(1);
    // Two buttons whose names differ only in one capital both start free play. Comparing them as a
    // pair fails the test if one opens without the other.
    const auto starts = [&] {
        return std::pair(canTouch("UIWindowPlays.FreeMode"), canTouch("UIWindowPlays.Freemode"));
    };
    EXPECT_EQ(starts(), std::pair(false, false));
    EXPECT_EQ(textOf("freeplayUnlockButtonText"), toText(levelAt(0).freeplayCost));
    tap("UIWindowPlays.UnlockPressed");
    EXPECT_FALSE(onScreen("UIWindowPlays.UnlockPressed"));
    EXPECT_EQ(onDisk().coinCount, 500);
    EXPECT_EQ(starts(), std::pair(true, true));
    tap("UIWindowPlays.Freemode");
    waitForScene("MapLevel1");
    // The level is reloaded before anything is checked, so free play has to survive a reload as
    // well.
    levels().ReloadLevel();
    play("frames 5");

    // Every statistic jumps to 100, as after long play. Three seconds later the text must still
    // set a task, in a form such as "Crash 10 Cars", and the level must still be there to be left
    // by the pause.
    levels().stats.slots.fill(100);
    wait(3);
    EXPECT_FALSE(onScreen("hpBar") || onScreen("timerText") || onScreen("raizedCounter"));
    EXPECT_THAT(textOf("tasksText"), testing::MatchesRegex("(Collect|Crash) [0-9]+ [A-Za-z]+"));
    EXPECT_THAT(play("objects Enemies")["objects"], testing::IsEmpty());
    tap("Pause");
    tap("UIIngameEnding.Home");
    waitForScene("MenuMap", 6);
}

// The window's own operations leave the bought flag to the cover that the layout lays over free play.
TEST_F(MapScreenTest, FreePlaysStartsAndBuyDoNotAskWhetherItIsBought) {
    givenSave(R"("coinCount":900,"levelData":[{"unlocked":true,"freeplay":true}])");
    openMap();
    tap("Level1");
    UIWindowPlays& window = *UIWindowPlays::instance;
    // Called directly, because the cover keeps a tap from reaching it. Free play is already bought
    // here, and the call still takes 400, from 900 down to 500.
    window.UnlockPressed();
    EXPECT_EQ(saved().coinCount, 500);
    // The flag is taken away in memory only, and FreeMode starts the level all the same.
    saved().level(0).freeplay = false;
    window.FreeMode();
    EXPECT_TRUE(UIWindowPlays::FreeM);
    waitForScene("MapLevel1");
}

TEST_F(MapScreenTest, AnUpgradeIsBoughtToItsTopAndNeverOnCredit) {
    // The magnet is one step below its top, and that step costs all 1700 coins, so the next
    // purchase has to be refused.
    givenSave(R"("coinCount":1700,"brontarStats":{"magnetLevel":4})");
    openMap();
    tap("upgradeButton");
    EXPECT_EQ(play("state")["timeScale"], 1);
    // Index 2 is the magnet's row. At the top the row loses its button, which leaves two, and the
    // plain "buyButton" tap below then meets a price that 0 coins cannot pay.
    tapNth("buyButton", 2);
    EXPECT_EQ(ui::findWidgets(world(), "levelText").at(2).text, "Level: 5/5");
    EXPECT_EQ(ui::findWidgets(world(), "valueText").at(2).text, "45 m");
    EXPECT_EQ(ui::findWidgets(world(), "buyButton").size(), 2u);
    EXPECT_FALSE(onScreen("upgradeExclamation"));
    tap("buyButton");
    EXPECT_TRUE(onScreen("windowNoCoins"));
    EXPECT_EQ(onDisk().brontarStats.magnetLevel, 5);
    // Neither number is expected below zero, so a sum of 0 means that the coins are gone and no
    // health step was given on credit.
    EXPECT_EQ(onDisk().coinCount + onDisk().brontarStats.hpLevel, 0);
}

// A later step or monster that costs no more than the one before would be bought out of turn, and the ladder that the
// level pay is measured against would have a hole in it.
TEST_F(MapScreenTest, EveryShopsPricesRiseStepByStep) {
    // greater_equal finds a neighbour that is equal as well as one that is lower: {100, 200, 200}
    // fails at its second pair. A table with fewer than two prices fails too, so an empty one
    // cannot pass unnoticed.
    const auto rising = [](const std::vector<int>& prices) {
        return prices.size() > 1 && std::ranges::adjacent_find(prices, std::greater_equal<>()) == prices.end();
    };
    openMap();
    tap("Monsters");
    const std::vector<int> monsters = world().first<PlayerSelection_MonsterSmash>()->unlockprices;
    EXPECT_TRUE(rising(monsters)) << testing::PrintToString(monsters);
    const UpgradesManagers& upgrades = *UpgradesManagers::instance;
    for (const HelperUpgradesStruct* table : {&upgrades.hpUpgrade, &upgrades.speedUpgrade, &upgrades.magnetUpgrade})
        EXPECT_TRUE(rising(table->priceArray)) << testing::PrintToString(table->priceArray);

    // The other shop is in another scene. The map's tables are checked before this load, because
    // references to its objects should not be used once the scene has been replaced.
    play("load Brontar_GamePlay");
    const PlayerSelection& smash = *world().first<PlayerSelection>();
    for (const std::vector<int>* prices : {&smash.unlockprices, &smash.upgradeprices})
        EXPECT_TRUE(rising(*prices)) << testing::PrintToString(*prices);
}

TEST_F(MapScreenTest, TheDailyRewardWaitsADayAndItsWeekComesRound) {
    // Six days are claimed, so the seventh comes next. The claim time is no readable time, and the
    // reward can still be collected at once.
    givenSave(R"("dailyReward":{"daysRewarded":6,"lastRewardClaimedTime":"never"})");
    openMap();
    tap("Daily");
    tap("Collect");
    tap("Daily");
    const std::string shown = textOf("cooldownText");
    // Either no second has passed since the claim or fewer than ten have.
    EXPECT_THAT(shown, testing::AnyOf("24:00\n00", testing::StartsWith("23:59\n5")));
    wait(2.5);
    EXPECT_FALSE(canTouch("Collect"));
    EXPECT_EQ(textOf("cooldownText"), shown) << "the window stops the game's time, and its countdown with it";
    tap("Close");

    // A day has 86400 seconds. The jump and the short wait stop just before its end, so the mark
    // stays off, and 20 more seconds cross it.
    play("device clock 86380\nwait 2");
    EXPECT_FALSE(onScreen("dailyExclamation"));
    play("wait 20");
    tap("Daily");
    tap("Collect");
    // The seventh day pays 1500 and the first day of the new week 50. The counter goes from 7 to
    // 1, not to 8.
    EXPECT_EQ(onDisk().coinCount, 1550);
    EXPECT_EQ(onDisk().dailyReward.daysRewarded, 1);
}

TEST_F(MapScreenTest, MonstersAreUnlockedByCoinsOrAVideoAndPlayWithClearStatistics) {
    givenSave(R"("coinCount":1300)");
    openMap();
    tap("Monsters");
    tap("Monster2");
    tap("UnlockByCoins");
    EXPECT_TRUE(onScreen("NotEnoughMoney"));
    tap("Monster1");
    tap("UnlockByCoins");
    // Monster1 costs 800 of the 1300 coins. Monster2 was refused before that, with the full sum in
    // hand.
    EXPECT_EQ(textOf("gameCashText"), "500");
    tap("Monster6");
    EXPECT_EQ(pref("selectedplayer"), 1);
    // Tapping a locked monster only shows it: the preference and the save both keep monster 1, and
    // nothing is paid.
    EXPECT_EQ(std::pair(onDisk().selectedMonster, onDisk().coinCount), std::pair(1, 500));
    tap("UnlockByVideo");
    // The statistics are filled just before the start, so the level's tasks would count as done if
    // the start did not clear them.
    levels().stats.slots.fill(100);
    tap("selectbtn");
    waitForScene("MapLevel1");
    EXPECT_EQ(pref("player6"), 1);
    EXPECT_EQ(monster().object().siblingIndex(), 6);
    EXPECT_FALSE(levels().IsLevelTaskssDone());
}

TEST_F(MapScreenTest, TheSoundSwitchSilencesEverythingUntilAConfirmedReset) {
    givenSave(R"("coinCount":70)");
    openMap();
    const SoundSource& music = *SoundsManager::Instance()->getSounds("music")->source;
    tap("soundOff");
    // Empties the channel after the switch was tapped, so the check below sees only sounds made
    // while muted.
    journal().take(Channel::Sounds);
    tap("Menu");
    tap("Reset");
    tap("KeepProgress");
    EXPECT_FALSE(music.playing());
    EXPECT_THAT(journal().entries(Channel::Sounds), testing::IsEmpty());
    EXPECT_TRUE(onDisk().soundMuted);
    EXPECT_EQ(textOf("gameCashText"), "70");

    tap("Reset");
    tap("ConfirmReset");
    EXPECT_EQ(textOf("gameCashText"), "0");
    // The reset clears the mute along with the coins, and the music plays again without a new
    // load.
    EXPECT_TRUE(music.playing());
}

TEST_F(MapScreenTest, TheMainPanelPaysItsGiftAndLeadsBackAndTheMapLeadsToTheModes) {
    openMap();
    tap("Menu");
    tap("UIManager.RewardWV");
    tap("UIManager.LoadObjectAfterLoading");
    tap("UIMapScreens.BacktoMainMenu");
    EXPECT_EQ(saved().coinCount, 300);
    waitForScene("MainScene");
    // Coming from the map, the main scene must show its modes by itself, with no tap on Play.
    waitUntil("the modes", [&] { return canTouch("PlayRunner"); });
}

TEST_F(MapScreenTest, TheMonsterStandsOnTheFurthestOpenLevelPastTheSixth) {
    std::string levels;
    // Puts a comma before each element but the first. The levels are open but carry no stars, so
    // the marker has to go by the open flag.
    for (int level = 0; level < 9; ++level) levels += std::string(level ? "," : "") + R"({"unlocked":true})";
    givenSave(R"("levelData":[)" + levels + "]");
    openMap();
    const std::vector<ui::WidgetInfo> marker = ui::findWidgets(world(), "IcoProgress");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_NEAR(marker[0].rect.centre().x, ui::findWidgets(world(), "Level9").at(0).rect.centre().x, 1);
}

TEST_F(MapScreenTest, TheMapTakesBackAQuarterOfANotch) {
    // Margins of 80 on the left and 40 on the right become 60 and 20. Both sides get back the same
    // 20, a quarter of the larger margin; a quarter of each side's own would leave 30 on the
    // right.
    world().screen().unsafeMargins = {80, 0, 40, 0};
    openMap();
    const ui::PixelRect panel = ui::pixelRectOf(*world().first<UIMapScreens>()->lvlSel);
    EXPECT_NEAR(panel.x, 60, 0.5f);
    EXPECT_NEAR(panel.x + panel.w, 1280 - 20, 0.5f);
}

TEST_F(MapScreenTest, TheLoadingSceneTakesANewPlayerToTheFirstLevelAndOthersToTheMap) {
    play("load LoadingScene");
    waitForScene("MapLevel1", 1);
    // Opening the next level is all the progress it takes: after the quit, the same loading scene
    // leads to the map instead of the first level.
    levels().UnlockNextLevel();
    quit();
    play("load LoadingScene");
    waitForScene("MenuMap", 1);
    levels().LoadLevel("MapLevel2");
    waitForScene("MapLevel2", 1);
}

} // namespace
} // namespace brontar::maplevels
