// Brings the police robot onto the scene near its target, when it is switched on and whenever it is left far behind.
#pragma once

#include "openworld/police/PoliceAISpawner.h"

namespace brontar {

class PoliceRobot : public Component {
public:
    void onFrame() override {
        const auto& spawner = PoliceAISpawner::instance;
        if (!spawner || (arrived_ && !spawner->leftBehind(object()))) return;
        if (const auto point = spawner->nearestSpawnPoint()) {
            object().setPose(point->pose());
            arrived_ = true;
        }
    }

private:
    bool arrived_ = false;
};

} // namespace brontar
