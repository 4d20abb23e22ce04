/*
 * Checks that preferences survive damaged files, unusable values and failed writes. Every test
 * works on a real file in a temporary folder and often opens it a second time, to see what was
 * stored and not just what is in memory.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/SafeFile.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class PreferencesTest : public testing::Test {
protected:
    Journal journal;
    TemporaryFolder folder;
    // Must stay below folder, because members are initialised in the order of their declaration.
    std::filesystem::path file = folder.path() / "preferences.json";
};

TEST_F(PreferencesTest, AFileThatCannotBeParsedIsSetAsideWhole) {
    for (const char* broken : {R"({"Score": 12)", "\xff\xfe garbage", "[1, 2]", ""}) {
        writeFileSafely(file, broken);
        Preferences prefs(file);
        EXPECT_EQ(prefs.getInt("Score", 7), 7);
        prefs.setInt("Score", 1);
        prefs.save();
        EXPECT_EQ(readFile(file.string() + ".corrupt"), broken);
        EXPECT_EQ(Preferences(file).getInt("Score"), 1);
        // Taking empties the log, so each pass sees its own single entry. The reopening above adds
        // none, as the file is whole again.
        EXPECT_THAT(journal.take(Channel::Log), testing::ElementsAre(testing::HasSubstr("corrupt")));
    }
}

TEST_F(PreferencesTest, BadValuesAreSkippedKeyByKey) {
    writeFileSafely(file, R"({"good": 3, "list": [1], "huge": 99999999999, "text": "5", "part": 0.5})");
    const Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("good"), 3);
    EXPECT_EQ(prefs.getFloat("part"), 0.5f);
    for (const char* key : {"list", "huge", "text", "part"}) EXPECT_EQ(prefs.getInt(key, -1), -1) << key;
    // Four reads fall back to -1, but "part" is a good float and is merely no integer.
    EXPECT_EQ(journal.entries(Channel::Log).size(), 2u);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    Preferences prefs(file);
    prefs.setInt("Score", 1);
    prefs.save();
    // Saving goes through the .tmp file, and on Linux each write to /dev/full fails for lack of
    // space. The failure therefore hits before the real file is replaced.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    prefs.setInt("Score", 2);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(journal.mentions(Channel::Log, "No space left"));
    EXPECT_EQ(Preferences(file).getInt("Score"), 1);
    // Nothing was set in between: the failed save has left the change pending, and the link no
    // longer stands in the way.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(file).getInt("Score"), 2);
}

} // namespace
} // namespace brontar
