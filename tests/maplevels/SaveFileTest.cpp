/*
 * Feeds save files to the map mode's managers and checks what they read, hold in memory and write
 * back. The fixture puts the text in place, builds the managers and runs a frame, after which the
 * saved data can be read or changed. Changes live in memory until something such as a pause or
 * quitting writes them, so tests compare either the live data or the file. The last test stands
 * apart and covers the time format alone.
 */
#include "content/scenes/map/Managers.h"
#include "maplevels/UpgradesManagers.h"
#include "maplevels/levels/LevelManagers.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "maplevels/save/RoundTripTime.h"
#include "maplevels/sound/SoundsManager.h"
#include "platform/storage/SafeFile.h"
#include "support/WorldTest.h"

namespace brontar::maplevels {
namespace {

using enum LevelModeEnums;

class SaveFileTest : public WorldTest {
protected:
    /// Enters a mode of two levels, with that text in the save file or with none.
    void open(const std::optional<std::string>& text = {}) {
        // The file has to be in place before the managers are built. Without a text, a file from
        // an earlier call is left as it is, which the test with two managers relies on.
        if (text) writeFileSafely(file, *text);
        const LevelTable table{{{.name = "One", .unlocked = true}}, {{.name = "Two"}}};
        world.construct([&] { addManagers(world.scenes().current(), table); });
        runFrames();
    }
    std::string written() { return readFile(file).value(); }

    const std::filesystem::path file = dataFolder.path() / "state.json";
};

TEST_F(SaveFileTest, AFirstRunWritesOneLineWithItsKeysInOrder) {
    open();
    const auto level = [](const std::string& unlocked) {
        return R"({"unlocked":)" + unlocked +
               R"(,"freeplay":false,"starsEarned":[false,false,false,false,false],)"
               R"("starsEarnedHM1":[false,false,false,false,false],"starsEarnedHM2":[false,false,false,false,false],)"
               R"("enemyStarEarned":false,"enemyStarEarnedHM1":false,"enemyStarEarnedHM2":false})";
    };
    // Comparing the whole string pins key order, defaults and the absence of spaces. Only the
    // first of the two levels is unlocked, as in the table, and of the seven monsters again only
    // the first.
    EXPECT_EQ(written(),
              R"({"coinCount":0,"rageCount":1,"firebreathCount":3,"timesLaunched":0,"soundMuted":false,"levelData":[)" +
                  level("true") + "," + level("false") +
                  R"(],"brontarStats":{"magnetLevel":0,"speedLevel":0,"firebreathLevel":0,"rageLevel":0,"hpLevel":0,)"
                  R"("timerLevel":0,"hpRefillLevel":0},)"
                  R"("dailyReward":{"lastRewardClaimedTime":"","rewardsInRow":0,"daysRewarded":0},)"
                  R"("persistentMonstersData":[{"unlocked":true},{"unlocked":false},{"unlocked":false},)"
                  R"({"unlocked":false},{"unlocked":false},{"unlocked":false},{"unlocked":false}],)"
                  R"("version_2_0_0":true,"selectedMonster":0})");
}

TEST_F(SaveFileTest, AReturningPlayerOfTheOldVersionGetsTheGiftOnceAndASecondManagerChangesNothing) {
    // The missing version_2_0_0 key marks the old version: 7 coins and a gift of 5000 make 5007,
    // and one earlier launch becomes two.
    open(R"({"coinCount":7,"timesLaunched":1})");
    // Builds a second set of managers on the same file. A second gift would show as 10007 coins
    // and a second count as three launches.
    open();
    runFrames();
    // Pausing makes the surviving manager write its data, so the check sees what is in memory now.
    world.setPaused(true);
    EXPECT_THAT(written(),
                testing::StartsWith(R"({"coinCount":5007,"rageCount":1,"firebreathCount":3,"timesLaunched":2,)"));
    EXPECT_EQ(world.all<PersistentDataManagers>().size(), 1u);
    EXPECT_THAT(journal.entries(Channel::Sounds), testing::ElementsAre("MapMusic"));
    EXPECT_FALSE(journal.mentions(Channel::Log, "More than one"));
}

TEST_F(SaveFileTest, AMissingManagerAndAStrayCopyAreEachLoggedByName) {
    // Each call has to return null for the next one to be made, and each leaves its own "not
    // present" line, looked for below.
    EXPECT_FALSE(LevelManagers::Instance() || PersistentDataManagers::Instance() || SoundsManager::Instance());
    open();
    world.construct([&] {
        Object& stray = world.scenes().current().create("Stray");
        stray.add<LevelManagers>();
        stray.add<PersistentDataManagers>();
        stray.add<SoundsManager>();
        stray.add<UpgradesManagers>();
    });
    runFrames();
    for (const char* line :
         {"LevelManagers not present in the scene. Please add GamesManager object",
          "PersistentDataManagers not present in the scene. Please add GamesManager object",
          "SoundsManager not present in the scene. Please add GamesManager object",
          "More than one LevelManagers in the scene", "More than one PersistentDataManagers in the scene",
          "More than one SoundsManager in the scene", "More than one UpgradesManagers in the scene"})
        EXPECT_TRUE(journal.mentions(Channel::Log, line)) << line;
    // The whole stray object goes, not just its components.
    EXPECT_FALSE(world.findByName("Stray"));
    EXPECT_EQ(world.all<LevelManagers>().size(), 1u);
}

TEST_F(SaveFileTest, AFileThatCannotBeParsedIsKeptAndTheModeStartsAfresh) {
    // The text breaks off in the middle of a key, so it cannot be parsed at all, unlike the odd
    // but complete values of the next test.
    open(R"({"coinCount":900,"level)");
    EXPECT_TRUE(journal.mentions(Channel::Log, "Persistent data corrupted"));
    EXPECT_EQ(readFile(file.string() + ".corrupt"), R"({"coinCount":900,"level)");
    EXPECT_EQ(saved().coinCount, 0);
    EXPECT_TRUE(saved().level(0).unlocked);
}

TEST_F(SaveFileTest, OddValuesAreSkippedOrHeldInRangeAndTheRestIsRead) {
    open(R"({"coinCount":1e30,"rageCount":"many","firebreathCount":-4,"selectedMonster":99,"surplus":1,"dailyReward":[],
             "brontarStats":{"hpLevel":77,"speedLevel":2},"version_2_0_0":true,
             "levelData":[{"starsEarned":[true],"starsEarnedHM1":[0,true,true],"starsEarnedHM2":null},5,{"unlocked":true}]})");
    // 1e30 is held at the upper limit, and -4 below comes out as 0. The word given for rageCount
    // is no number, so the default of 1 stays.
    EXPECT_EQ(saved().coinCount, 1'000'000'000);
    EXPECT_EQ(saved().rageCount, 1);
    EXPECT_EQ(saved().firebreathCount, 0);
    // The mode has two levels, so the third record is dropped, and the 5 in second place is passed
    // over.
    EXPECT_EQ(saved().levelData.size(), 2u);
    EXPECT_EQ(saved().brontarStats.speedLevel, 2);
    // Level 77 lies past the end of the upgrade table and yields its last value.
    EXPECT_EQ(UpgradesManagers::instance->startingHealth(),
              UpgradesManagers::instance->hpStartUpgrade.valuesArray.back());
    // One star from the first list and two from the second, where the 0 is not a boolean and is
    // skipped; the null list adds none.
    EXPECT_EQ(saved().GetStarsCount(), 3);
    // The file gave only one value for this list, but the record must still have room for the
    // later stars.
    saved().level(0).earnTaskStar(normal, 2);
    EXPECT_EQ(saved().GetStarsCount(), 4);
}

TEST_F(SaveFileTest, AnAbsurdlyNestedValueIsSkipped) {
    constexpr std::size_t kDepth = 200'000;
    // A reader that calls itself for each bracket could run out of stack at this depth. The key
    // behind the brackets shows that the end of the value was found.
    open(R"({"levelData":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + R"(,"rageCount":5})");
    EXPECT_EQ(saved().rageCount, 5);
}

TEST_F(SaveFileTest, CoinsKeptInMemoryAreWrittenOnPauseAndOnQuit) {
    open();
    saved().coinCount = 11;
    world.setPaused(true);
    EXPECT_THAT(written(), testing::StartsWith(R"({"coinCount":11,)"));
    // A different number from the one before, so that the text written on the pause cannot pass
    // for the one written on quitting.
    saved().coinCount = 12;
    world.quit();
    EXPECT_THAT(written(), testing::StartsWith(R"({"coinCount":12,)"));
}

TEST_F(SaveFileTest, AResetKeepsOnlyTheStarsWhateverPlayHasDoneToTheLevelRecords) {
    open(
        R"({"coinCount":50,"brontarStats":{"hpLevel":2},"levelData":[{"freeplay":true,"enemyStarEarned":true},{"unlocked":true}]})");
    // Changes the live levels as play would. Refilling the saved records below must not pick these
    // flags up.
    LevelManagers::Instance()->levels[0].freeplay = LevelManagers::Instance()->levels[1].unlocked = true;
    saved().ResetSavedData();
    saved().FillInitialData();
    EXPECT_EQ(saved().coinCount + saved().brontarStats.hpLevel, 0);
    EXPECT_FALSE(saved().level(0).freeplay || saved().level(1).unlocked);
    // The enemy star is the one thing from the file that survives the reset.
    EXPECT_EQ(saved().GetStarsCount(), 1);
}

TEST(RoundTripTime, ReadsEveryZoneAndRefusesWhatIsNoTime) {
    using namespace std::chrono;
    // 08:20:30.123456 in UTC. The three texts name this moment: 10:20 less two hours, 08:20
    // itself, and 22:50 the evening before plus nine and a half hours. A seventh decimal of 7 is
    // cut off, not rounded up.
    const Moment moment = sys_days(2024y / 5 / 1) + 8h + 20min + 30s + 123456us;
    for (const char* text :
         {"2024-05-01T10:20:30.1234567+02:00", "2024-05-01T08:20:30.1234560Z", "2024-04-30T22:50:30.1234560-09:30"})
        EXPECT_EQ(parseRoundTrip(text), moment) << text;
    // Refused are an empty text, a word, 30 February, hour 24 and an offset without its minutes.
    for (const char* text : {"", "yesterday", "2024-02-30T10:20:30.1234567Z", "2024-05-01T24:20:30.1234567Z",
                             "2024-05-01T10:20:30.1234567+2"})
        EXPECT_EQ(parseRoundTrip(text), std::nullopt) << text;

    // In a POSIX zone string the sign is reversed: +9:30 means behind UTC, hence the -09:30 in the
    // result. tzset makes the C library read the variable again.
    setenv("TZ", "XYZ+9:30", 1);
    tzset();
    EXPECT_EQ(toRoundTrip(moment), "2024-04-30T22:50:30.1234560-09:30");
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace brontar::maplevels
