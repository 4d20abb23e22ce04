#include "openworld/missions/CarArrow.h"

#include "openworld/missions/LevelManager.h"

namespace brontar {

void NextStop::onFrame() {
    const LevelsData* level = LevelManager::instance->standingLevel();
    if (!level) return;
    // Back from the end, so that a pickup that was jumped over does not call the driver back.
    const Object* stop = level->EndPoint.get();
    for (auto pickup = level->CheckPoints.rbegin(); pickup != level->CheckPoints.rend(); ++pickup) {
        if (!(*pickup)->activeSelf()) break;
        stop = pickup->get();
    }
    // At about the arrow's own height, or it would dip as the car comes near.
    constexpr float kAboveRoad = 2.5f;
    if (stop) object().setPosition(stop->position() + kUp * kAboveRoad);
}

} // namespace brontar
