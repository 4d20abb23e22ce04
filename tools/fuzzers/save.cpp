// The input is the monster map's save file.
#include "Fuzzer.h"
#include "maplevels/save/RoundTripTime.h"
#include "maplevels/save/SaveState.h"

void brontar::fuzz(const std::string& input) {
    using namespace maplevels;
    SaveState state;
    if (!overwriteFromJson(state, input))
        return require(toJson(state) == toJson(SaveState{}), "a refused file changes nothing");

    require(state.coinCount >= 0 && state.GetStarsCount() >= 0, "counts are not negative");
    // Earns the last task's star in every open level, so that the round trip below also covers a
    // state changed by play.
    for (PersistentLevelDatas& level : state.levelData)
        for (const LevelModeEnums mode : kDifficulties)
            if (level.isOpen(mode)) level.earnTaskStar(mode, Level::kMostTasks - 1);
    // An unreadable time is passed over; a readable one must survive being formatted.
    if (const auto claimed = parseRoundTrip(state.dailyReward.lastRewardClaimedTime)) toRoundTrip(*claimed);

    // Compares the written texts, so a field that toJson leaves out goes unnoticed.
    const std::string written = toJson(state);
    SaveState again;
    require(overwriteFromJson(again, written) && toJson(again) == written, "what is saved is read back the same");
}
