/*
 * Gathers the modes into one list, which is built on the first call and handed out by reference
 * after that.
 */
#include "playtest/Bot.h"
#include "playtest/modes/CitySmash.h"
#include "playtest/modes/MonsterMap.h"
#include "playtest/modes/OpenWorld.h"
#include "playtest/modes/Runner.h"

namespace brontar::playtest {

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        citySmashMode(),

        runnerMode(),

        monsterMapMode(),

        openWorldMode(),
    };
    return all;
}

} // namespace brontar::playtest
