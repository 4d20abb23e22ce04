#include "openworld/police/AbandonedCar.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceCar.h"
#include "platform/physics/Body.h"

namespace brontar {

void AbandonedCar::onFrame() {
    if (driver) return;
    if (!std::exchange(parked_, true)) {
        // Only solids without a body count as obstacles on the way.
        if (const auto body = object().get<Body>()) body->remove();
        object().destroy(towSeconds);
    }
    const auto& hub = MainControllerOpenWorld::instance;
    if (hub && hub->TrafficMid && distance(hub->TrafficMid->position(), object().position()) > towDistance)
        object().destroy();
}

} // namespace brontar
