#include "MapTest.h"

#include "maplevels/UpgradesManagers.h"

namespace brontar::maplevels {
namespace {

class MapSweep : public MapTest {
protected:
    /// From the map, by its own buttons, so a level that the stars have not opened fails the test.
    void winEveryLevel(const std::string& start) {
        for (int level = 1; level <= std::ssize(levels().levels); ++level) {
            tap("Level" + toText(level));
            tap(start);
            waitForScene("MapLevel" + toText(level));
            ASSERT_EQ(play("autoplay 300")["result"], "won") << start << " on level " << level;
            tap("UIIngameEnding.LevelEnd");
            waitForScene("MenuMap");
        }
    }

    /// Health first, then speed, for as long as the winnings last.
    void spendWinnings() {
        const auto affords = [](const HelperUpgradesStruct& table, int level) {
            return level < table.topLevel() && table.priceArray[std::size_t(level)] <= saved().coinCount;
        };
        const UpgradesManagers& upgrades = *UpgradesManagers::instance;
        tap("upgradeButton");
        while (affords(upgrades.hpUpgrade, saved().brontarStats.hpLevel) ||
               (saved().brontarStats.hpLevel == upgrades.hpUpgrade.topLevel() &&
                affords(upgrades.speedUpgrade, saved().brontarStats.speedLevel)))
            tap("buyButton");
        tap("Close");
    }
};

TEST_F(MapSweep, TheBotWinsNormalWithNoUpgradesAndTheHardOnesWithWhatItHasEarned) {
    openMap();
    ASSERT_NO_FATAL_FAILURE(winEveryLevel("UIWindowPlays.LevelStart"));
    spendWinnings();
    ASSERT_NO_FATAL_FAILURE(winEveryLevel("UIWindowPlays.LevelStartHard1"));
    spendWinnings();
    winEveryLevel("UIWindowPlays.LevelStartHard2");
    EXPECT_EQ(onDisk().GetStarsCount(), 12 * 3 * 4);
}

} // namespace
} // namespace brontar::maplevels
