#include "playtest/Bot.h"

namespace brontar::playtest {

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        // City smash.

        // The runner.

        // The monster map.

        // The open world.
    };
    return all;
}

} // namespace brontar::playtest
