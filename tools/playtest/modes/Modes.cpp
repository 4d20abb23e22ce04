#include "playtest/Bot.h"
#include "playtest/modes/CitySmash.h"

namespace brontar::playtest {

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        citySmashMode(),

        // The runner.

        // The monster map.

        // The open world.
    };
    return all;
}

} // namespace brontar::playtest
