#include "playtest/modes/OpenWorld.h"

#include "content/scenes/openworld/OpenWorldScene.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "playtest/modes/RoamingBot.h"

namespace brontar::playtest {

Mode openWorldMode() {
    return {"world", [](Session&, Words&) { return std::string(openworld::kSceneName); },
            [](World& world) { return MainControllerOpenWorld::instance ? makeRoamingBot(world) : nullptr; }};
}

} // namespace brontar::playtest
