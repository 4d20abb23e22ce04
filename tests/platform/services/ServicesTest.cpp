#include "platform/services/CurlWeb.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/SafeFile.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class WebTest : public WorldTest {
protected:
    // The order is part of the check: a fresh download is not done, waitUntilIdle lets the
    // transfer end, and the frame after it hands the result over. The result is returned as a
    // copy, which outlives the shared download.
    Download fetch(const std::string& address) {
        const auto download = web.get(address);
        EXPECT_FALSE(download->done);
        web.waitUntilIdle();
        runFrames();
        EXPECT_TRUE(download->done) << address;
        return *download;
    }

    LoopbackServer server;
    // The cast reaches sizeLimitBytes and timeLimit, which the tests change. On a reference it
    // throws if the world uses another kind of Web.
    CurlWeb& web = dynamic_cast<CurlWeb&>(world.use<Web>());
};

TEST_F(WebTest, FollowsRedirectsToThePage) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string bytes("a\0b", 3);
    const Download download = fetch(server.redirect("/old", server.serve("/new", bytes)));
    EXPECT_EQ(download.error, "");
    EXPECT_EQ(download.body, bytes);
}

TEST_F(WebTest, RefusesOtherProtocolsAndWhatIsMissingEndlessOrTooLarge) {
    web.sizeLimitBytes = 1000;
    const auto secret = dataFolder.path() / "secret";
    writeFileSafely(secret, "private");
    const std::string withoutProtocol = server.serve("/page", "fine").substr(std::string("http://").size());

    // The file is tried directly and behind a redirect, since a check of the first address alone
    // would let the second through. The big page is one byte over the limit of 1000, and even then
    // no part of it may be left in the body.
    for (const std::string& address :
         {"file://" + secret.string(), server.redirect("/sly", "file://" + secret.string()), withoutProtocol,
          server.addressOf("/missing"), server.redirect("/loop", "/loop"),
          server.serve("/big", std::string(1001, 'x'))}) {
        const Download download = fetch(address);
        EXPECT_NE(download.error, "") << address;
        EXPECT_EQ(download.body, "") << address;
    }
}

TEST_F(WebTest, AServerThatHangsHoldsUpNoFrameAndIsGivenUp) {
    web.timeLimit = 1s;
    const auto download = web.get(server.hang("/slow"));
    runFrames(5);
    EXPECT_FALSE(download->done);
    web.waitUntilIdle();
    runFrames();
    EXPECT_NE(download->error, "");
}

using StandInTest = WorldTest;

TEST_F(StandInTest, TheDeviceFileIsTakenKeyByKey) {
    const auto file = dataFolder.path() / "device.json";
    writeFileSafely(file, R"({"memory": 2048, "online": "perhaps", "chip": "G52", "colour": 1, "clock": 1e30})");
    world.use<Circumstances>().read(file);

    const Device& device = world.use<Device>();
    EXPECT_EQ(device.memoryMb(), 2048);
    EXPECT_EQ(device.graphicsChip(), "G52");
    EXPECT_TRUE(device.online());
    // Of five keys two are taken. The word for "online", the unknown "colour" and the huge "clock"
    // cost one entry each, and online keeps its value of true.
    EXPECT_EQ(journal.entries(Channel::Log).size(), 3);
}

TEST_F(StandInTest, TheSimulatedDateIsRepeatableAndFollowsRealTime) {
    world.clock().setTimeScale(0);
    runSeconds(5.5f);
    world.use<Circumstances>().set("clock", "86400");
    // 86400 seconds put the clock one day on, and the 5.5 real seconds show as 05 although scaled
    // time stands still.
    EXPECT_EQ(dateText(world.use<Device>().now()), "2025-01-02 12:00:05 UTC");
}

TEST_F(StandInTest, AVideoPausesTheAppAndRaisesItsEventsInANetworksOrder) {
    Action close;
    // The callback keeps the card's close action instead of calling it, so that the test decides
    // when the video ends.
    installLocalServices(world, {.card = [&](Object&, AdFormat, Orientation, Action closeCard) { close = closeCard; }});
    std::vector<std::string> heard;
    // The generic parameter pack accepts whatever arguments an event brings. The name is captured
    // by value because it is gone by the time the event comes.
    const auto note = [&](const char* name) { return [&heard, name](auto...) { heard.push_back(name); }; };
    const auto video =
        world.use<AdNetworks>().direct.createFullScreen(AdFormat::Rewarded, {.loaded = note("loaded"),
                                                                             .opened = note("opened"),
                                                                             .openFailed = note("refused"),
                                                                             .paid = note("paid"),
                                                                             .rewarded = note("rewarded"),
                                                                             .closed = note("closed")});
    video->load("unit");
    // Loading takes frames, so the video is not ready straight after the request.
    EXPECT_FALSE(video->ready());
    runFrames(2);
    video->show();
    runSeconds(2.9f);
    // At 2.9 s the reward has not been given yet.
    EXPECT_THAT(heard, ElementsAre("loaded", "opened", "paid"));
    runSeconds(10);
    EXPECT_TRUE(world.paused());

    close.call(0);
    // The one loaded video has been used up, so showing it again without a load ends in "refused".
    video->show();
    runFrames(2);
    EXPECT_FALSE(world.paused());
    EXPECT_THAT(heard, ElementsAre("loaded", "opened", "paid", "rewarded", "closed", "refused"));
}

} // namespace
} // namespace brontar
