/*
 * Plays the main menu by taps and reads back what can be touched, what the texts say, what the
 * preferences hold and what the journal has recorded. openMenu, openModes and openLevels each go
 * one step deeper and build on the one before. Preferences are given as script lines and stay set
 * when the menu is opened again within a test, as do the static fields of Globalscript. A test
 * that opens the menu several times therefore depends on the order of its steps.
 */
#include "frame/Globalscript.h"
#include "frame/MainMenuController.h"
#include "frame/Mainmenu.h"
#include "platform/ui/Inspection.h"
#include "support/PlayTest.h"

namespace brontar {
namespace {

class MenuTest : public PlayTest {
protected:
    // The preference lines run ahead of the load in the same script, so the scene finds them in
    // place when it starts.
    void openMenu(const std::string& preferences = {}) { play(preferences + "\nload MainScene\nwait 0.5"); }
    void openModes(const std::string& preferences = {}) {
        openMenu(preferences);
        tap("Play");
    }
    void openLevels(const std::string& preferences = {}) {
        // The helper's own line comes first, so a caller that sets UnlockMode itself has the last
        // word.
        openModes("pref UnlockMode 2\n" + preferences);
        tap("Mode_Starbtn");
        waitUntil("the levels", [&] { return canTouch("Level1"); });
    }
    /// Lets time pass, closing any ad.
    void wait(double seconds) {
        // Measured in real time, so a slowed or stopped game clock does not stretch the wait.
        const double until = world().clock().exactRealTime() + seconds;
        waitUntil("time to pass", [&] { return world().clock().exactRealTime() >= until; });
    }
    /// Until the scene opens or, if the game lacks it, is asked for in vain.
    void waitForLoadOf(const std::string& name) {
        waitUntil(name, [&] { return scene() == name || journal().mentions(Channel::Log, name); });
    }
};

TEST_F(MenuTest, AFirstRunOffersOnlyTheRunnerWhoseBarRestsAtItsEnd) {
    openModes("pref ScaleMode 1");
    EXPECT_FALSE(canTouch("Mode_Starbtn"));
    EXPECT_FALSE(canTouch("PlayMap"));

    tap("PlayRunner");
    play("wait 3.9");
    // Two values are allowed because the frame on which the wait ends can shift the bar by one
    // percent.
    EXPECT_THAT(textOf("Loadingtext"), testing::AnyOf("96%", "97%"));
    // While the bar runs the button is out of reach, so a second tap cannot start the load again.
    EXPECT_FALSE(canTouch("PlayRunner"));
    play("wait 2");
    // Two seconds more would carry the bar past its end if it were not held at 100.
    EXPECT_EQ(textOf("Loadingtext"), "100%");
    waitForLoadOf("Scale_Man_Scene");
}

TEST_F(MenuTest, EachWayOutLeadsToItsScene) {
    const std::pair<std::vector<const char*>, const char*> routes[] = {
        {{"Monsters"}, "Brontar_GamePlay"},
        {{"Play", "PlayMap"}, "MenuMap"},
        {{"Play", "PlayWorld", "EnterWorld"}, "OpenWorld"},
        {{"Play", "Mode_Starbtn", "Level14"}, "GamePlay2"}};
    for (const auto& [taps, wanted] : routes) {
        // Sets every gate at its threshold at once: 2 for the city levels, 13 for the map and for
        // Level14, 4 for the open world. The stored level counts from zero, so 13 opens the
        // fourteenth.
        openMenu("pref UnlockMode 2\npref UnlockLevel 13\npref UnlockLevelScale 4");
        for (const char* widget : taps) tap(widget);
        waitForLoadOf(wanted);
    }
    // The level route is the last in the table, so its choice is what remains in the static field.
    EXPECT_EQ(Globalscript::currentlevel, 14);
}

TEST_F(MenuTest, TheGatesOpenAtTheirThresholds) {
    // The rows depend on their order, because preferences carry over. The third sets the level
    // back to 0, so from there on only the number of watched videos decides, and the map is
    // expected open at exactly 3, not at 2 or 4.
    const struct {
        const char *preferences, *widget;
        bool open;
    } gates[] = {{"pref UnlockLevel 12", "PlayMap", false},
                 {"pref UnlockLevel 13", "PlayMap", true},
                 {"pref UnlockLevel 0\npref Watched 2", "PlayMap", false},
                 {"pref Watched 3", "PlayMap", true},
                 {"pref Watched 4", "PlayMap", false}};
    for (const auto& [preferences, widget, open] : gates) {
        openModes(preferences);
        EXPECT_EQ(canTouch(widget), open) << preferences;
    }
    openModes("pref UnlockLevelScale -7");
    // A negative stored level is raised to the first one.
    EXPECT_EQ(Globalscript::currentlevelScale, 1);
}

TEST_F(MenuTest, TheOpenWorldsPlayButtonIsItsGate) {
    const std::pair<const char*, bool> levels[] = {{"3", false}, {"4", true}};
    for (const auto& [level, open] : levels) {
        openModes("pref UnlockLevelScale " + std::string(level));
        // The card shows no lock band at either level. Only pressing play tells them apart: the
        // alert at 3, the start panel at 4.
        EXPECT_FALSE(world().findByName("WorldCard")->findBelow("LockBand")) << level;
        tap("PlayWorld");
        EXPECT_EQ(onScreen("Startopenworld"), open) << level;
        EXPECT_EQ(onScreen("Mode2Alert"), !open) << level;
    }
    openModes("pref UnlockLevelScale 3\npref ScaleMode 2");
    tap("PlayWorld");
    tap("AlertOk");
    // Leaves time for a load that the alert should have prevented. The scene and the stored mode
    // must both be as they were.
    play("wait 3");
    EXPECT_FALSE(onScreen("Mode2Alert"));
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_EQ(pref("ScaleMode"), 2);
}

TEST_F(MenuTest, TwoPressesOpenCitySmashAlsoAcrossRuns) {
    openModes();
    tap("CityVideo");
    wait(1);
    // The run ends between the two videos, so the "1 / 2" that follows has to come from storage.
    quit();
    openModes();
    EXPECT_EQ(textOf("txt"), "1 / 2");
    tap("CityVideo");
    tap("Mode_Starbtn");
    waitUntil("the levels", [&] { return canTouch("Level1"); });
    EXPECT_FALSE(canTouch("Level2"));
    // A video is offered only for the next locked level, so the third has none until the second is
    // open.
    EXPECT_TRUE(canTouch("LevelVideo2"));
    EXPECT_FALSE(canTouch("LevelVideo3"));
}

TEST_F(MenuTest, AFirstRunOpensBothLockedModesAndALevelThroughVideos) {
    tap("Play");
    // Two videos open the city and three the map. The map is checked before each of the five, so
    // it may open only with the last.
    for (const char* video : {"CityVideo", "CityVideo", "MapVideo", "MapVideo", "MapVideo"}) {
        EXPECT_FALSE(canTouch("PlayMap"));
        tap(video);
        play("wait 3.5\n tap AdClose\n wait 0.5");
    }
    // One rewarded ad for each tap, with none skipped and none shown twice.
    EXPECT_EQ(std::ranges::count(journal().entries(Channel::Ads), "rewarded"), 5);
    EXPECT_TRUE(canTouch("PlayMap"));

    tap("Mode_Starbtn");
    tap("LevelVideo2");
    wait(1);
    EXPECT_TRUE(canTouch("Level2") && canTouch("LevelVideo3"));
    EXPECT_EQ(pref("UnlockLevel"), 1);
}

TEST_F(MenuTest, WithNoVideoTheMapGainsNothingAndTheNoticeClosesItself) {
    openModes("device fill false");
    tap("MapVideo");
    tap("NoAdOk");
    // Closing the ad's own message leaves the game's notice up, and that one goes away within the
    // next second without a tap.
    EXPECT_TRUE(onScreen("NoVideo"));
    play("wait 1");
    EXPECT_FALSE(onScreen("NoVideo"));
    EXPECT_EQ(textOf("watchVideoText"), "0");
}

TEST_F(MenuTest, TheGuideKeepsAHistoryOfItsPages) {
    openMenu();
    for (const char* widget : {"More", "HowToPlay", "GuideNext", "GuideModes", "Mainmenu.Back", "GuideVideo"})
        tap(widget);
    wait(1);
    // The contents open over the unlock page, which stays as it was, out of reach.
    EXPECT_TRUE(onScreen("unlockPanel"));
    EXPECT_FALSE(canTouch("GuideSkip") || canTouch("GuideNext") || onScreen("modeSelectPanel"));
    EXPECT_EQ(textOf("Rewardtext"), "500");

    tap("GuideControls");
    // Back is called directly, twice. Each call undoes one page, and the second must end where the
    // modes page can be chosen again.
    world().first<Mainmenu>()->Back();
    world().first<Mainmenu>()->Back();
    EXPECT_TRUE(canTouch("GuideModes"));
}

TEST_F(MenuTest, UnlockingTheLastLevelEvenTwiceStaysWithinTheLists) {
    openLevels("pref UnlockLevel 48");
    MainMenuController& menu = *MainMenuController::instance;
    // Level50 has the stored number 49, as the count starts at zero. The second offObjectWV
    // repeats the unlock and must not move the number on to 50, which no level has.
    menu.OffObjectAfterwatchvideo(49);
    menu.offObjectWV();
    menu.offObjectWV();
    wait(1);
    EXPECT_TRUE(canTouch("Level50"));
    EXPECT_EQ(pref("UnlockLevel"), 49);
    // A stored number far beyond the list must still open the levels, with the last one within
    // reach.
    openLevels("pref UnlockLevel 500");
    EXPECT_TRUE(canTouch("Level50"));
}

TEST_F(MenuTest, FreeCashIsPaidOnceAfterItsCoins) {
    openMenu("pref Score 40");
    EXPECT_EQ(textOf("MMText"), "40");
    tap("FreeCash");
    play("frames 2");
    // Its video is closed at once, and pays all the same.
    EXPECT_THAT(textOf("AdNote"), testing::HasSubstr("at once"));
    waitUntil("the coins", [&] { return onScreen("CoinAnim"); });
    // The coins are still flying, so the score is unchanged. The 250 are added once they have
    // landed, which makes 290 on the screen and in the preferences alike.
    EXPECT_EQ(pref("Score"), 40);
    wait(6);
    EXPECT_EQ(textOf("MMText"), "290");
    EXPECT_EQ(pref("Score"), 290);
}

TEST_F(MenuTest, OnTheWayIntoARunEveryBannerStandsAtTheBottomFromItsFirstFrame) {
    openModes();
    tap("PlayRunner");
    int banners = 0;
    // waitUntil calls this again and again, so the positions are checked all along the way and not
    // just on arrival. The screen's size is read anew each time in case it changes between scenes.
    const auto look = [&] {
        const float width = world().screen().size().x, height = world().screen().size().y;
        for (const ui::WidgetInfo& ad : ui::findWidgets(world(), "AdStrip")) {
            // A banner is a strip; a medium rectangle at its corner is no banner.
            if (ad.rect.w < 3 * ad.rect.h) continue;
            ++banners;
            EXPECT_NEAR(ad.rect.centre().x, width / 2, 1) << "in " << scene();
            EXPECT_NEAR(ad.rect.y + ad.rect.h, height, 1) << "in " << scene();
        }
        // Stops only when the new scene is no longer fresh, so that its first frame has been
        // looked at too.
        return scene() == "Scale_Man_Scene" && !world().sceneIsFresh();
    };
    waitUntil("the run", look, 20);
    // Without this, a trip that showed no banner at all would pass.
    EXPECT_GT(banners, 0);
}

TEST_F(MenuTest, ComingBackFromAModeOpensTheModesOnce) {
    openMenu();
    // Sets up a return from another mode: the flag is up and the game's time is stopped. Opening
    // the menu must use up the flag and set the time going again, so the next opening shows the
    // front page.
    Globalscript::Fromotherscene = true;
    world().clock().setTimeScale(0);
    openMenu();
    EXPECT_TRUE(onScreen("Mode2Sel"));
    EXPECT_FALSE(onScreen("Mode1Sel"));
    EXPECT_EQ(world().clock().timeScale(), 1);
    openMenu();
    EXPECT_TRUE(canTouch("Play"));
}

TEST_F(MenuTest, ASceneThatIsMissingLeavesAWayBack) {
    openModes();
    tap("PlayRunner");
    // Stops the controller's own loading first, so the request for a missing scene is the one that
    // is left to fail.
    MainMenuController::instance->stopRoutines();
    world().scenes().loadAsync("Nowhere");
    tap("Dismiss");
    EXPECT_TRUE(canTouch("PlayRunner"));
}

TEST_F(MenuTest, EachOperationOfAButtonThatClicksClicksOnce) {
    // The order is a walk through the menu, in which each tap brings up the next button. Level1
    // sets off three operations that click, hence 3.
    openMenu("pref UnlockMode 2");
    const std::pair<const char*, int> buttons[]{
        {"Exit", 1}, {"Stay", 1}, {"Play", 1}, {"Mode_Starbtn", 1}, {"Level1", 3}};
    for (const auto& [widget, clicks] : buttons) {
        // The exit's ad comes up over the menu: it is closed before the next tap.
        play("frames 3");
        waitUntil("no ad", [&] { return !onScreen("AdClose"); });
        // Emptied after the ad is gone and right before the tap, so only this button's clicks are
        // counted.
        journal().take(Channel::Sounds);
        tap(widget);
        EXPECT_EQ(std::ranges::count(journal().entries(Channel::Sounds), "Click"), clicks) << widget;
    }
}

TEST_F(MenuTest, ExitIsAnAdBreakAndAsksFirst) {
    openMenu();
    // Forgets ads from opening the menu, so the interstitial found below belongs to the tap on
    // Exit.
    journal().take(Channel::Ads);
    play("tap Exit\nframes 5");
    EXPECT_TRUE(journal().mentions(Channel::Ads, "interstitial")) << "the exit break keeps no spacing";
    EXPECT_FALSE(world().hasQuit());
    tap("MainMenuController.QuitYEs");
    EXPECT_TRUE(world().hasQuit());
}

} // namespace
} // namespace brontar
