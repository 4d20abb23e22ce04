/*
 * Checks how the ad settings are read from the packaged Data.xml and from the further documents it
 * links to, and what then becomes of the pictures those documents name. The fixture gives the game
 * a writable copy of the assets and a loopback server. A test puts enciphered documents in place,
 * plays the game from its start, and then looks at the AdIDs fields, the log, the requests the
 * server saw and the files in the data folder. Where a test covers several starts, quit ends one
 * game before the next begins.
 */
#include "ADstuff/AdsFixture.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/configuration/ReaderXMLController.h"
#include "ADstuff/promotion/AdIcon_Loader.h"
#include "ADstuff/promotion/AdIcon_Shower.h"
#include "platform/Platform.h"
#include "platform/render/Bitmap.h"
#include "platform/services/CurlWeb.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/StringCipher.h"
#include "platform/ui/Image.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>

namespace brontar {
namespace {

/// Runs on a copy of the assets, with a server for the downloaded stages.
class ConfigurationTest : public AdsFixture {
protected:
    // The tests overwrite or delete Data.xml and write pictures beside it, so the game is pointed
    // at a copy and the shipped folder stays as it was.
    ConfigurationTest() {
        std::filesystem::copy(shippedAssetsFolder(), assets.path(), std::filesystem::copy_options::recursive);
        options.assets = assets.path();
    }

    std::string encipher(const std::string& text) { return StringCipher::Encrypt(text, settings.encryption_password); }
    // The attributes are pasted in as raw text, so callers supply their own quotes: AO_UR='x'
    // becomes <r><ADDIDs AO_UR='x'/></r> before it is enciphered.
    std::string document(const std::string& attributes) { return encipher("<r><ADDIDs " + attributes + "/></r>"); }
    void package(const std::string& text) { writeFileSafely(assets.path() / "Data.xml", text); }
    // Packages a first document whose three addresses lead to the others. With empty device lists
    // the second address stays blank and nothing is served for it, but an empty account or global
    // text still yields a document, just without attributes. It also turns the remote value on, so
    // a test that wants it off must say so afterwards.
    void serveChain(const std::string& account, const std::string& deviceLists, const std::string& global) {
        package(document(fmt::format("AO_UR='{}' ANR_UR='{}' GO_UR='{}'", server.serve("/account", document(account)),
                                     deviceLists.empty() ? "" : server.serve("/devices", document(deviceLists)),
                                     server.serve("/global", document(global)))));
        play("device Check_XML true");
    }
    /// The list entry of a new picture on the server, told apart by its width.
    std::string promote(const std::string& app, int width) {
        // Each call overwrites the same file, which is harmless because its bytes are read back
        // and handed to the server at once. The entry is the picture's address with the app's name
        // added as a file: for com.a and 11 it ends in /11/com.a.png, while the request the server
        // sees is only /11.
        Bitmap(width, 8, kWhite).savePng(assets.path() / "picture.png");
        return server.serve("/" + toText(width), *readFile(assets.path() / "picture.png")) + "/" + app + ".png";
    }
    int widthShownIn(const char* widget) { return world().findByName(widget)->get<ui::RawImage>()->texture->width(); }
    bool cached(const char* file) { return std::filesystem::exists(dataFolder.path() / file); }

    // Read from the shipped folder, so nothing a test does to the copy can change the password
    // used for enciphering.
    const AppSettings settings = AppSettings::read(shippedAssetsFolder());
    TemporaryFolder assets;
    LoopbackServer server;
};

TEST_F(ConfigurationTest, TheShippedDocumentMatchesItsSourceDownloadsNothingAndLogsNoKey) {
    // Data.xml has to be enciphered anew whenever Data.source.xml changes, or this comparison
    // fails.
    EXPECT_EQ(StringCipher::Decrypt(*readFile(assets.path() / "Data.xml"), settings.encryption_password),
              readFile(assets.path() / "Data.source.xml"));
    play("device Check_XML true");
    // Debug logging is switched on so that the search for keys below also covers the lines it
    // adds.
    AdIDs::DebugLogs = true;
    reachMenu();
    EXPECT_TRUE(logged("xml path is null"));
    EXPECT_EQ(AdIDs::ApplovinKey, settings.mediation_key);
    for (const std::string& key : {settings.encryption_password, settings.mediation_key, settings.attribution_key})
        EXPECT_FALSE(logged(key));
}

// One document holds all the cases: CheckBanner1 is F and then 1, so the later element decides.
// The value 1 and the upper-case TRUE switch a flag on, while off and yes do not.
TEST_F(ConfigurationTest, AttributesFollowTheirRulesAndLaterElementsWin) {
    package(encipher(R"(<r Tm_IntAd="1">
        <ADDIDs CheckBanner="off" CheckBanner1="F" CheckFull_Exit="TRUE" MaxInster_ID="first" Tm_IntAd="7"/>
        <ADDIDs CheckBanner1="1" CheckFull_GP="yes" Tm_OpnAd="soon" Nm_OpnAd="9" MaxVideo_ID="" CheckAdIcon="true"/>
        <addids Nm_OpnAd="2"/></r>)"));
    play("wait 1");
    EXPECT_TRUE(AdIDs::checkbanner1 && AdIDs::checkFull_Exit);
    EXPECT_FALSE(AdIDs::checkbanner || AdIDs::checkFull_GP || AdIDs::checkAdIcon);
    // The interval given as 7 comes out as 15, and the word "soon" as 0. The count stays 9 because
    // the last element, with its name in lower case, is not read as an ADDIDs element.
    EXPECT_THAT((std::vector{AdIDs::Time_IntAd, AdIDs::Time_OpnAd, AdIDs::Num_OpnAd}), ElementsAre(15, 0, 9));
    EXPECT_THAT(AdIDs::InterstitialAdUnitId, testing::StartsWith("ca-app-pub-"));
    EXPECT_EQ(AdIDs::RewardedAdUnitId, "");
}

TEST_F(ConfigurationTest, WhateverIsWrongWithADocumentThereIsOneAdsObjectAndAMenu) {
    // Wraps an address in a sound first document, so that the failure comes from the second stage.
    const auto leadingTo = [&](const std::string& address) { return document("AO_UR='" + address + "'"); };
    // Each case pairs a packaged text with a piece of the log line it must cause; no text means
    // that Data.xml is deleted. The first four fail in the package itself: absent, cut short,
    // enciphered with another password, and malformed once deciphered. The others fail at the
    // linked address, the last because its answer was never enciphered.
    const std::pair<std::optional<std::string>, const char*> cases[]{
        {std::nullopt, "filenotfound"},
        {document("").substr(0, 100), "ex-"},
        {StringCipher::Encrypt("<r/>", "other1"), "ex-"},
        {encipher("<r><ADDIDs"), "ex-"},
        {leadingTo(server.addressOf("/missing")), "filenotfound"},
        {leadingTo(server.hang("/slow")), "filenotfound"},
        {leadingTo("file://" + (shippedAssetsFolder() / "Data.xml").string()), "filenotfound"},
        {leadingTo(server.serve("/plain", "<r/>")), "ex-"}};
    for (int index = 0; const auto& [packaged, line] : cases) {
        SCOPED_TRACE(index++);
        if (packaged) package(*packaged);
        else std::filesystem::remove(assets.path() / "Data.xml");
        // Set anew in each round because every round is a new game. Half a second lets the address
        // that never answers fail well before the menu is due.
        dynamic_cast<CurlWeb&>(world().use<Web>()).timeLimit = std::chrono::milliseconds(500);
        EXPECT_EQ(play("device Check_XML true\n wait 14.5")["scene"], "MainScene");
        EXPECT_TRUE(logged(line));
        EXPECT_EQ(world().all<Adscaller>().size(), 1);
        // The reader must be gone even after a failure, and parsing must not be reported as done.
        EXPECT_FALSE(ReaderXMLController::instance || AdIDs::is_ParsingDone);
        quit();
    }
}

TEST_F(ConfigurationTest, NothingIsDownloadedUnlessTheRemoteValueArrivesAndTheStartWasOnline) {
    for (const char* start :
         {"device Check_XML false", "device online false\n wait 1\n device online true\n tap WifiRetry"}) {
        // This leaves the remote value on, so it has to run before the start commands. The first
        // of them turns the value off again; the second keeps it on, which leaves the offline
        // start as the only reason not to download.
        serveChain("", "", "");
        play(start);
        reachMenu();
        quit();
    }
    serveChain("", "", "");
    // The value is on again and the start is online, so only the refused fetch can hold the
    // download back.
    fail("remote.throttled");
    reachMenu();
    EXPECT_TRUE(logged("Fetch throttled until "));
    // The server outlives each quit, so this covers all three starts.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ConfigurationTest, TheDownloadedStagesBringARotatingIconAndTheHouseInterstitial) {
    // The five pictures carry different widths: 12 belongs to an app that is installed and 14 to a
    // name with characters that do not fit an app id. Neither of these is requested, which leaves
    // 11 and 13 to rotate and 15 for the full-screen ad.
    serveChain("Tm_IntAd='99'", "AdbDv_NM='Other'",
               fmt::format("PakgeA='{}' PakgeB='{}' PakgeC='{}' PakgeD='{}' PakgeJ='none' FULAdA='{}' CheckAdIcon='t'",
                           promote("com.a", 11), promote("com.owned", 12), promote("com.b_2", 13),
                           promote("com.bad&x=1", 14), promote("com.big", 15)));
    world().use<Circumstances>().installedApps = {"com.owned"};
    play("device fill false");
    reachMenu();
    EXPECT_THAT(server.requests(),
                testing::UnorderedElementsAre("/account", "/devices", "/global", "/11", "/13", "/15"));
    EXPECT_TRUE(cached("com.a#icon.png") && cached("com.b_2#icon.png") && cached("com.big%fulladd.png"));
    EXPECT_FALSE(ReaderXMLController::instance || world().first<AdIcon_Loader>());

    std::set<int> widths;
    // Each tap must open the link of the picture then showing, and four turns must show both
    // pictures.
    for (int turn = 0; turn < 4; ++turn) {
        play("wait 3.5\n tap PromotedIcon");
        widths.insert(widthShownIn("PromotedIcon"));
        EXPECT_THAT(journal().take(Channel::Links),
                    ElementsAre(widthShownIn("PromotedIcon") == 11 ? "market://details?id=com.a"
                                                                   : "market://details?id=com.b_2"));
    }
    EXPECT_THAT(widths, ElementsAre(11, 13));
    // Closing the icon hides it for about ten seconds: it is still away after 9.8 and back after
    // 10.2.
    play("tap cross\n wait 9.8");
    EXPECT_FALSE(onScreen("PromotedIcon"));
    play("wait 0.4");
    EXPECT_TRUE(canTouch("PromotedIcon"));

    // Asking twice in a row must still load the house ad's scene only once.
    ads::askForBreak();
    ads::askForBreak();
    EXPECT_EQ(play("wait 1")["additive"], Json({"FullScrenInstertitial"}));
    EXPECT_EQ(widthShownIn("HouseAd"), 15);
    EXPECT_TRUE(ads::breakOnScreen());
    play("tap FullScreen_IntersController.on_ClickAdButton");
    EXPECT_THAT(journal().take(Channel::Links), ElementsAre("market://details?id=com.big"));
    EXPECT_THAT(play("tap AdClose\n state")["additive"], IsEmpty());
    EXPECT_FALSE(ads::breakOnScreen());
    EXPECT_EQ(server.requests().size(), 6) << "a cached picture is never fetched again";
}

TEST_F(ConfigurationTest, ABrokenPictureIsNotCachedAndADamagedCacheHidesItsIconUnfetched) {
    // The damaged file counts as cached, so the picture of width 11 is never requested to replace
    // it.
    writeFileSafely(dataFolder.path() / "com.a#icon.png", "damaged");
    serveChain(fmt::format("PakgeA='{}' PakgeB='{}/com.b.png' PakgeC='{}' CheckAdIcon='T'", promote("com.a", 11),
                           server.serve("/broken", "<html>"), promote("com.c", 12)),
               "", "");
    reachMenu();
    EXPECT_TRUE(logged("Icon not find."));
    EXPECT_FALSE(cached("com.b#icon.png") || AdIDs::icon_iterate);
    EXPECT_TRUE(logged("icon not find"));
    EXPECT_FALSE(onScreen("PromotedIcon"));
    // Even twenty seconds later the picture that could not be decoded has not been stored.
    play("wait 20");
    EXPECT_FALSE(cached("com.b#icon.png"));
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains("/11")));
}

TEST_F(ConfigurationTest, DownloadedDeviceListsTakeEffectAtTheMenuAndABlankFragmentMatchesNothing) {
    // The lists are served as the second document, and the other fields say what the game must
    // then do on a device called Maker SM-X1. The event names carry that model as MakerSM_X1,
    // without the space and with the hyphen replaced.
    const struct {
        const char *lists, *event;
        // In the first case the empty and blank fragments match nothing, and neither does sm-x,
        // since case counts. In the third both lists match, and the one that turns ads off wins
        // over the one that selects the direct network.
        bool quits, adsOff, directOnly;
    } cases[]{{"ApQtDv_NM='Other,, ,' AdPrDv_NM=',sm-x'", "KVB19_VeryHIGH", false, false, false},
              {"AdbDv_NM='Other,SM-X'", "KVB19_DMFAdb_MakerSM_X1", false, false, true},
              {"AdbDv_NM='SM-X' AdPrDv_NM='X1'", "KVB19_DMFAdPr_MakerSM_X1", false, true, false},
              {"ApQtDv_NM='Maker'", "KVB19_AdQtDv_NM_MakerSM_X1", true, false, false}};
    for (const auto& [lists, event, quits, adsOff, directOnly] : cases) {
        SCOPED_TRACE(lists);
        serveChain("", lists, "AdbDvLgs='true'");
        EXPECT_EQ(play("device model 'Maker SM-X1'\n wait 14.5")["quit"], quits);
        EXPECT_TRUE(journal().mentions(Channel::Events, event));
        EXPECT_EQ(AdIDs::AdmbOnly, directOnly);
        EXPECT_EQ(world().use<LocalAds>().showing().empty(), adsOff);
        quit();
    }
}

} // namespace
} // namespace brontar
