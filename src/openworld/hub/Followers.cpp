#include "openworld/hub/Followers.h"

#include "openworld/hub/MainControllerOpenWorld.h"

namespace brontar::followers {

void switchTo(Object& controlled) {
    MainControllerOpenWorld::instance->centreTrafficOn(controlled);
    // The minimap's target.

    // The police spawner's target.

    // The enemy spawner's player.
}

void takeBearings() {
    // The waypoints' camera.

    // The police spawner and the officer reset their targets.
}

void returnTo(Object& character) {
    MainControllerOpenWorld::instance->centreTrafficOn(character);
    // The minimap's target.

    // The police spawner's and the officer's targets.
}

} // namespace brontar::followers
