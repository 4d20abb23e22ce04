/*
 * Follows the game from launch to the menu and checks what can delay or change that path: consent,
 * a missing connection, failed analytics, the device's chip and memory, and its model. It also
 * covers the rating panel that the menu opens. The times are checked just before and just after a
 * step is due, so changing the length of the splash or of the connection check breaks several
 * tests at once.
 */
#include "ADstuff/AdsFixture.h"
#include "ADstuff/MobileQualityManager.h"
#include "platform/render/Renderer.h"

#include <fmt/core.h>

namespace brontar {
namespace {

using StartupTest = AdsFixture;

TEST_F(StartupTest, TheMenuComesAtFourteenSecondsAndALaterVisitGoesStraightOn) {
    EXPECT_EQ(play("wait 13.9")["scene"], "Startup");
    EXPECT_THAT(world().use<LocalAds>().showing(), IsEmpty());
    EXPECT_EQ(play("wait 0.2")["scene"], "MainScene");
    EXPECT_THAT(showing(), ElementsAre("direct.banner"));
    EXPECT_TRUE(journal().mentions(Channel::Events, "QRN4_MM"));

    // A later visit to the startup scene needs only two frames. It must not create a second ads
    // object, and it brings an interstitial.
    EXPECT_EQ(play("wait 2\n load Startup\n frames 2")["scene"], "MainScene");
    EXPECT_EQ(world().all<Adscaller>().size(), 1);
    EXPECT_TRUE(shows("mediated.interstitial"));
}

TEST_F(StartupTest, RequiredConsentHoldsTheSplashUntilItIsGiven) {
    // Time stands still while consent is awaited, and no settings are fetched. The splash then
    // runs in full: 13 seconds after the consent it is still up, and one second later the menu is
    // there.
    EXPECT_EQ(play("device consent required\n wait 30.5")["timeScale"], 0);
    EXPECT_FALSE(logged("Fetching data..."));
    EXPECT_EQ(play("tap ConsentAccept\n wait 13")["scene"], "Startup");
    EXPECT_EQ(play("wait 1")["scene"], "MainScene");
}

TEST_F(StartupTest, BeingOfflineHoldsTheSplashUntilAConfirmFindsAConnection) {
    // Confirming without a connection shows the alert for about five seconds: it is there at 4.8
    // and gone at 5.2, with time still stopped.
    play("device online false\n wait 20\n tap InternetCK_Handler.wifi_okbtn\n wait 4.8");
    EXPECT_TRUE(onScreen("PanelAlertWifiLandscape"));
    EXPECT_EQ(play("wait 0.4")["timeScale"], 0);
    EXPECT_FALSE(onScreen("PanelAlertWifiLandscape"));
    EXPECT_EQ(play("device online true\n wait 20")["timeScale"], 0) << "the gate never polls";

    // The connection returns after the tap, and the gate opens without another one. The whole
    // splash of about 14 seconds still follows.
    play("device online false\n tap WifiRetry\n device online true\n wait 5.1");
    EXPECT_FALSE(onScreen("WifiRetry"));
    EXPECT_EQ(play("wait 13.5")["scene"], "Startup");
    EXPECT_EQ(play("wait 0.6")["scene"], "MainScene");
}

TEST_F(StartupTest, TheGateFollowsTheOrientationAndOnceClosedLeavesTimeAlone) {
    play("start runner 1\n device online false");
    ads::askForBreak();
    EXPECT_TRUE(onScreen("PanelNoWifiportrait"));
    EXPECT_EQ(play("wait 1\n tap WifiRetry\n wait 1\n device online true\n tap WifiRetry\n state")["timeScale"], 1);
    // The test stops time itself and waits longer than the five-second check, so a leftover timer
    // from the closed gate would show up by starting time again.
    world().clock().setTimeScale(0);
    EXPECT_EQ(play("wait 6")["timeScale"], 0);
}

TEST_F(StartupTest, WithoutAnalyticsTheGameSendsNoEvents) {
    fail("analytics");
    reachMenu();
    EXPECT_TRUE(logged("Could not resolve all Firebase dependencies: "));
    EXPECT_THAT(journal().entries(Channel::Events), IsEmpty());
}

TEST_F(StartupTest, TheTierFollowsTheChipAndTheMemory) {
    // The limits belong to the lower tier: 3072 gives 1 and 3073 gives 2. The Mali-G57 holds a
    // device with plenty of memory down to 2 but does not lift a small one above 1. The Adreno 610
    // forces 1, though not when its name is written with (TM).
    const struct {
        int memoryMb;
        const char* chip;
        int level;
    } devices[]{{3072, "Any", 1},
                {3073, "Any", 2},
                {4096, "Any", 2},
                {4097, "Any", 3},
                {6144, "Any", 3},
                {6145, "Any", 4},
                {8192, "Mali-G57", 2},
                {3000, "Mali-G57", 1},
                {8192, "Mali-G72 MP", 1},
                {8192, "Adreno 610", 1},
                {8192, "Adreno (TM) 610", 4}};
    reachMenu();
    for (const auto& [memoryMb, chip, level] : devices) {
        // Loading the menu again makes the game measure the changed device.
        play(fmt::format("device memory {}\n device chip '{}'\n load MainScene", memoryMb, chip));
        const Quality& quality = world().use<Renderer>().quality;
        EXPECT_EQ(quality.level, level) << memoryMb << chip;
        EXPECT_EQ(quality.shadows == Quality::Shadows::Off, level == 1);
        EXPECT_EQ(world().screen().targetFrameRate, level <= 2 ? 30 : 60);
        EXPECT_EQ(MobileQualityManager::ram, memoryMb);
    }
    // The last device left the level at 4, and a direct call brings it down to 1.
    MobileQualityManager::Instance->SetQuality();
    EXPECT_EQ(world().use<Renderer>().quality.level, 1);
}

TEST_F(StartupTest, TheBuiltInDeviceRulesChooseTheNetworkOrNone) {
    play("device model 'maker V2236 Pro'\n wait 14.5\n tap FreeCash");
    EXPECT_TRUE(shows("direct.rewarded"));
    quit();

    // For this model no request may bring an ad, whether video, break or return to the game, and
    // the player is not told that an ad is missing.
    play("device model T770E\n wait 20\n tap FreeCash");
    ads::askForBreak();
    leaveAndReturn();
    EXPECT_THAT(showing(), IsEmpty());
    EXPECT_FALSE(onScreen("NoAdOk"));
    EXPECT_TRUE(journal().mentions(Channel::Events, "KVB19_DMFAdPr"));
}

TEST_F(StartupTest, ThreeStarsLeadToTheReviewAndEndTheAsking) {
    // The failed launch is logged, but the review still counts as completed and the rating as
    // given.
    fail("review.launch", 7);
    reachMenu();
    // The argument counts from 0, so 2 is the third star.
    play("tap Rate\n wait 1\n tap RateUs.RateUsStart(2)\n wait 1.3");
    EXPECT_EQ(pref("Rateus"), 1);
    EXPECT_TRUE(logged("[Review] LaunchReviewFlow failed: 7"));
    EXPECT_TRUE(logged("[Review] Review flow completed."));
    EXPECT_FALSE(onScreen("RateUs.RateUsStart"));
    // The button stays, but asks no more.
    play("tap Rate\n wait 1");
    EXPECT_FALSE(onScreen("RateUs.RateUsStart"));
}

TEST_F(StartupTest, OnlyASecondLowRatingEndsTheAsking) {
    reachMenu();
    play("tap Rate\n wait 1\n tap RateStar2\n wait 1.3");
    // The first low rating stores nothing, so the panel can open once more; the second stores 1.
    EXPECT_TRUE(pref("Rateus").is_null());
    play("tap Rate\n wait 1\n tap RateStar2\n wait 1.3");
    EXPECT_EQ(pref("Rateus"), 1);
    EXPECT_FALSE(logged("RateUsCall0"));
}

} // namespace
} // namespace brontar
