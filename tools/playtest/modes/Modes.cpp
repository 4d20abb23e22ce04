#include "playtest/Bot.h"
#include "playtest/modes/CitySmash.h"
#include "playtest/modes/MonsterMap.h"

namespace brontar::playtest {

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        citySmashMode(),

        // The runner.

        monsterMapMode(),

        // The open world.
    };
    return all;
}

} // namespace brontar::playtest
