#include "openworld/missions/banana_trigger.h"

#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/missions/LevelManager.h"

namespace brontar {

void banana_trigger::onTriggerEnter(const Contact& contact) {
    using Hub = MainControllerOpenWorld;
    Hub& hub = *Hub::instance;
    LevelManager& manager = *LevelManager::instance;
    if (contact.other.hasTag(tags::kBanana)) {
        hub.CoinSoundFunc();
        // From its beginning, even if the last one is still showing.
        hub.Banana_Effect->setActive(false);
        hub.Banana_Effect->setPosition(object().position()).setActive(true);
        manager.respawnAt(object().pose());
        contact.other.setActive(false);
        return;
    }
    // An aborted course stays up, but only as scenery.
    if (!Hub::inMission || manager.Car != &object()) return;
    if (contact.other.hasTag(tags::kLevelFail)) manager.Reset_Car();
    else if (contact.other.hasTag(tags::kFinish)) manager.Complete_Level(Hub::mode_num);
}

} // namespace brontar
