#include "openworld/scenery/Ruin.h"

#include "openworld/police/WantedCaller.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/Building.h"

namespace brontar {

void Ruin::onWake() {
    object().get<Building>()->struck.subscribe(*this, [this] { settle(); });
}

void Ruin::settle() {
    const Building& building = *object().get<Building>();
    Collider& collider = *object().get<Collider>();
    if (!building.IsAlive()) {
        collider.setEnabled(false);
        if (!std::exchange(flattened_, true)) WantedCaller::callOn(object());
        return;
    }
    // The parts lie on one another, each with its origin at its middle, and the last is the lowest.
    float top = 0;
    for (auto part = building.buildingParts.rbegin(); part != building.buildingParts.rend(); ++part)
        if (part->hpTrigger < building.hitPoints)
            top = 2 * (part->buildingMesh->position().y - object().position().y) - top;
    collider.setShape(Shape::standingBox({collider.shape().size.x, top, collider.shape().size.z}));
}

} // namespace brontar
