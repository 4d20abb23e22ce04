// Everything behind `Physics`: a step of the space and the bodies, and the events that follow from it.
#pragma once

#include "platform/physics/inner/Dynamics.h"

namespace brontar::physics {

struct Simulation {
    Space space;
    Dynamics dynamics{space};
    std::vector<Meeting> contacts, overlaps;

    void step();
};

} // namespace brontar::physics
