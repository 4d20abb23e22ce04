// Passes what the smash monster does on to the open world.
#pragma once

#include "smash/monster/Hosts.h"

namespace brontar {

class MonsterReports : public OpenWorldHost {
public:
    void monsterArrived(Object& monster) override;
    void monsterLeft() override;
    void monsterAttacked() override;
    void wreckParkedCar(Object& car) override;
    void monsterDied() override;
    bool monsterModeActive() const override;

    void onWake() override { current = this; }
};

} // namespace brontar
