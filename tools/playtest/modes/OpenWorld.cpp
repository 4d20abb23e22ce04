/*
 * Ties the open world's scene to its bots: none while there is no hub, the mission bot during a
 * mission, and the roaming bot otherwise.
 */
#include "playtest/modes/OpenWorld.h"

#include "content/scenes/openworld/OpenWorldScene.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "playtest/modes/MissionBot.h"
#include "playtest/modes/RoamingBot.h"

namespace brontar::playtest {

Mode openWorldMode() {
    return {"world", [](Session&, Words&) { return std::string(openworld::kSceneName); },
            [](World& world) -> std::unique_ptr<Bot> {
                if (!MainControllerOpenWorld::instance) return nullptr;
                return MainControllerOpenWorld::inMission ? makeMissionBot() : makeRoamingBot(world);
            }};
}

} // namespace brontar::playtest
