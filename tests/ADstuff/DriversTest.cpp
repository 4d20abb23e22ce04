/*
 * Plays the game against the local ad services to check when each kind of ad appears, which of the
 * two networks supplies it, and what it pays. A failure set through fail steers the game to the
 * other network or to no ad at all, and the timed waits on either side of a limit pin that limit
 * down. The ads on screen are read by names such as direct.banner, and reading them itself plays
 * four frames. What a test asks for therefore has those frames to appear.
 */
#include "ADstuff/AdsFixture.h"
#include "platform/services/local/LocalServices.h"
#include "platform/ui/Inspection.h"

namespace brontar {
namespace {

class DriversTest : public AdsFixture {
protected:
    // Makes a real request for a break, so a true result leaves an ad open that has to be closed
    // before going on.
    bool breakShows(const std::string& ad = "mediated.interstitial") {
        ads::askForBreak();
        return shows(ad);
    }
    // The result says only whether a video started. Payment is counted separately in rewards, when
    // the callback runs.
    bool askForVideo() {
        return ads::askForVideo(mediated(), [this] { ++rewards; });
    }
    int rewards = 0;
};

// Interstitials.

TEST_F(DriversTest, InterstitialsKeepTheirSpacingOnEitherNetwork) {
    for (const std::string network : {"mediated", "direct"}) {
        const std::string ad = network + ".interstitial";
        // A network error on the mediated load, unlike a missing fill, moves interstitials to the
        // direct network for the second round.
        if (network == "direct") fail("mediated.interstitial.load", AdError::kNetworkError);
        reachMenu();
        EXPECT_FALSE(breakShows(ad));
        play("wait 2");
        EXPECT_TRUE(breakShows(ad));
        // The ad stays open for 30 seconds, so a spacing counted from its opening would be long
        // over. The break is still refused 15.8 seconds after closing and granted 0.2 later, which
        // shows that the count starts at the close.
        play("wait 30\n tap AdClose\n wait 15.8");
        EXPECT_FALSE(breakShows(ad));
        play("wait 0.2");
        EXPECT_TRUE(breakShows(ad));
        play("tap AdClose\n wait 1");
        // Only a second has passed since the last ad, yet the one for leaving is shown, because it
        // ignores the spacing.
        mediated().on_exit_AD();
        EXPECT_TRUE(shows(ad));
        quit();
    }
}

TEST_F(DriversTest, NoFillKeepsTheNetworkAndTheNextRequestTriesAgain) {
    play("device fill false\n wait 20");
    EXPECT_TRUE(logged("Other error: NoFill"));
    play("device fill true");
    // Fill is back, but nothing is loaded yet. The refused request sets off a new load, and the
    // second one finds its ad.
    EXPECT_FALSE(breakShows());
    EXPECT_TRUE(breakShows());
    play("tap AdClose");

    EXPECT_FALSE(askForVideo());
    // A refused video puts up a notice that has to be confirmed before asking again.
    tap("InternetCK_Handler.NoAd_okbtn");
    play("frames 2");
    EXPECT_TRUE(askForVideo());
}

// Videos.

TEST_F(DriversTest, AMediatedVideoPaysOnceEvenIfClosedEarly) {
    reachMenu();
    // Closing after 0.1 seconds pays just as closing after 5 does, so two videos make two rewards.
    for (const char* watching : {"wait 0.1", "wait 5"}) {
        EXPECT_TRUE(askForVideo());
        play(watching);
        EXPECT_TRUE(ads::videoOnScreen());
        play("tap AdClose\n wait 1");
        EXPECT_FALSE(ads::videoOnScreen() || onScreen("AdClose"));
    }
    EXPECT_EQ(rewards, 2);
}

TEST_F(DriversTest, ADirectVideoPaysOnlyIfWatchedAndAStaleOneIsNotReportedAsShown) {
    fail("mediated.interstitial.load", AdError::kInvalidUnit);
    reachMenu();
    EXPECT_TRUE(askForVideo());
    // Closed at 2.8 seconds the direct video pays nothing; further down, 3.2 seconds are enough.
    play("wait 2.8\n tap AdClose\n wait 1");
    EXPECT_EQ(rewards, 0);

    // The video is loaded but reports that it is not ready. The request must then return false and
    // leave Check_FocusAd unset, as no ad has opened.
    fail("direct.rewarded.ready");
    EXPECT_FALSE(askForVideo());
    EXPECT_FALSE(AdIDs::Check_FocusAd);
    // A code of 0 lifts the failure again.
    fail("direct.rewarded.ready", 0);
    play("wait 1\n tap NoAdOk");
    EXPECT_TRUE(askForVideo());
    play("wait 3.2");
    EXPECT_EQ(rewards, 1);
}

TEST_F(DriversTest, AVideoThatFailsToOpenPaysNothingAndIsOver) {
    fail("mediated.rewarded.show");
    reachMenu();
    // Starts empty, so that a callback that never ran can be told from one that reported false.
    std::optional<bool> outcome;
    mediated().run(ads::watchVideo(
        mediated(), [] {}, [&](bool rewarded) { outcome = rewarded; }));
    play("wait 1");
    EXPECT_EQ(outcome, std::optional(false));
}

// App-open ads.

TEST_F(DriversTest, AReturnShowsAnAppOpenAdInPlaceOfTheBanner) {
    reachMenu();
    // The second round proves that a new app-open ad is loaded once the first has been closed.
    for (int i = 0; i < 2; ++i) {
        leaveAndReturn();
        EXPECT_THAT(showing(), ElementsAre("direct.appopen"));
        play("tap AdClose");
        EXPECT_THAT(showing(), ElementsAre("direct.banner"));
        EXPECT_TRUE(canTouch("Play"));
    }
    // An ad that fails to open must not leave the menu blocked.
    fail("direct.appopen.show");
    leaveAndReturn();
    EXPECT_FALSE(shows("direct.appopen"));
    EXPECT_TRUE(canTouch("Play"));
}

TEST_F(DriversTest, AnAppOpenAdIsMadeForTheScreenShapeThatTheSettingsAskFor) {
    // Judges the shape by the one card on screen. The check for an empty list is needed because
    // EXPECT_EQ does not stop the test before the card is read.
    const auto tall = [this] {
        const auto cards = ui::findWidgets(world(), "AdCard");
        EXPECT_EQ(cards.size(), 1);
        return !cards.empty() && cards[0].rect.h > cards[0].rect.w;
    };
    play("wait 1");
    AdIDs::checkappopen_ornt = false;
    reachMenu();
    leaveAndReturn();
    ASSERT_TRUE(shows("direct.appopen"));
    EXPECT_TRUE(tall());
    // The next is asked for as this one closes.
    AdIDs::checkappopen_ornt = true;
    play("tap AdClose");
    leaveAndReturn();
    ASSERT_TRUE(shows("direct.appopen"));
    EXPECT_FALSE(tall());
}

TEST_F(DriversTest, OnlyAFewLateInterstitialsAreFollowedByAnAppOpenAd) {
    reachMenu();
    AdIDs::Time_OpnAd = 40;
    AdIDs::Num_OpnAd = 1;
    // The menu is reached at 14.5 seconds, so the breaks fall at about 31.5, 48.5 and 65.5. The
    // first comes before the 40 set above, the second brings the app-open ad, and the third finds
    // the single one allowed already used.
    for (const bool followed : {false, true, false}) {
        play("wait 17");
        ASSERT_TRUE(breakShows());
        play("tap AdClose");
        EXPECT_EQ(shows("direct.appopen"), followed);
        // Only the second round has an app-open ad left to close, so the tap may find nothing.
        game().fingers.tryTap("AdClose");
    }
}

TEST_F(DriversTest, AsShippedOnlyARealReturnBringsAnAppOpenAd) {
    // Late enough for the previous test's limit of 40, but here the settings are left as loaded
    // and closing the interstitial brings nothing more.
    play("wait 160");
    ASSERT_TRUE(breakShows());
    play("tap AdClose");
    EXPECT_FALSE(shows("direct.appopen"));
    leaveAndReturn();
    EXPECT_TRUE(shows("direct.appopen"));
}

TEST_F(DriversTest, AStaleAppOpenAdGivesWayToTheOtherNetworkWhoseOverlayComesDown) {
    reachMenu();
    play("device clock 14400");
    // The first return finds the direct ad stale and shows none. The second gets the mediated ad,
    // and by the third a fresh direct one is ready.
    leaveAndReturn();
    EXPECT_THAT(showing(), ElementsAre("direct.banner"));
    leaveAndReturn();
    EXPECT_THAT(showing(), ElementsAre("mediated.appopen"));
    play("tap AdClose\n frames 4");
    EXPECT_TRUE(canTouch("Play"));
    leaveAndReturn();
    EXPECT_THAT(showing(), ElementsAre("direct.appopen"));
}

// Banners and rectangles.

TEST_F(DriversTest, TheMediatedNetworkStandsInForEachFormatThatFails) {
    for (const char* request : {"direct.banner.load", "direct.mrec.load", "direct.appopen.load"}) fail(request);
    reachMenu();
    EXPECT_THAT(showing(), ElementsAre("mediated.banner"));
    leaveAndReturn();
    EXPECT_THAT(showing(), ElementsAre("mediated.appopen"));
    play("tap AdClose\n tap Exit");
    // The way out is an ad break too, and keeps no spacing.
    EXPECT_THAT(showing(), testing::UnorderedElementsAre("mediated.interstitial", "mediated.mrec"));
    tap("Stay");
    EXPECT_THAT(showing(), ElementsAre("mediated.banner"));
}

TEST_F(DriversTest, ABannerIsRenewedAfterItsTimeOnScreenNotCountingWhileHidden) {
    // Each new banner pays once, when it is first seen.
    play("wait 44");
    // The banner is hidden for 100 seconds. If they counted, the second payment would already be
    // there at the first check; instead it comes between 67.5 and 68.5 seconds of play outside
    // that gap.
    direct().hide_smartbanner2();
    play("wait 100");
    direct().show_smartbanner2();
    play("wait 23.5");
    EXPECT_EQ(pref("tROASBANNER"), "0.004");
    play("wait 1");
    EXPECT_EQ(pref("tROASBANNER"), "0.008");
    EXPECT_THAT(showing(), ElementsAre("direct.banner"));
}

TEST_F(DriversTest, PanelsBringTheirAdsAndTakeThemAway) {
    play("pref UnlockMode 2\n wait 14.2\n tap Play\n wait 0.5\n tap Mode_Starbtn");
    EXPECT_THAT(showing(), ElementsAre("direct.mrec"));
    play("wait 5");
    EXPECT_THAT(showing(), ElementsAre("direct.banner", "direct.banner"));
    play("load MainScene");
    EXPECT_THAT(showing(), ElementsAre("direct.banner"));
}

// Revenue and links.

TEST_F(DriversTest, DirectRevenueAddsUpToACentFromAnyStoredText) {
    // The stored text has a comma and counts as 0, not 0.007, since the first payment of 0.004
    // makes the total exactly 0.004.
    play("pref tROASAppOpen 0,007\n wait 1");
    std::vector<double> reported, impressions;
    auto& reports = world().use<LocalReports>();
    reports.eventSent.subscribe(direct(), [&](const std::string&, const Analytics::Parameters& parameters) {
        reported.push_back(std::get<double>(parameters.at(0).second));
    });
    reports.impressionSent.subscribe(direct(), [&](const auto& impression) { impressions.push_back(impression.ecpm); });

    // The amounts are in millionths, so 4000 is 0.004. The third payment brings the total to
    // 0.012, which is reported and set back to 0; a single payment of exactly 0.01 is enough as
    // well. An impression goes out for every payment, with the amount times a thousand.
    const std::pair<int, const char*> payments[]{{4000, "0.004"}, {4000, "0.008"}, {4000, "0"}, {10'000, "0"}};
    for (const auto& [micros, total] : payments) {
        direct().PaidAdAnalytics("AppOpen", {.micros = micros});
        EXPECT_EQ(pref("tROASAppOpen"), total);
    }
    EXPECT_THAT(reported, ElementsAre(0.012, 0.01));
    EXPECT_THAT(impressions, ElementsAre(4, 4, 4, 10));

    // An unknown format is refused before anything is sent, so the number of impressions stays at
    // 4.
    EXPECT_THROW(mediated().SolarEngineRevenue({.format = "NATIVE"}), std::invalid_argument);
    EXPECT_EQ(impressions.size(), 4);
}

TEST_F(DriversTest, TheLinksLeadWhereTheSettingsSay) {
    play("wait 1\n tap SplashPrivacy\n wait 14\n tap More\n wait 1\n tap RateUs\n tap MoreGames\n tap Privacy");
    EXPECT_THAT(journal().entries(Channel::Links),
                ElementsAre("https://www.example.com/studio", "market://details?id=com.example.brontar",
                            "market://search?q=pub:ExampleStudio", "https://www.example.com/brontar/privacy"));
}

} // namespace
} // namespace brontar
