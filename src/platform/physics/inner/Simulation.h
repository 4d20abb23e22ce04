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

/// Tell both sides, given the view of one.
void announceEnter(const Contact& contact);
void announceLeave(const Contact& contact);

} // namespace brontar::physics
