// What each tree and prop looks like. They all take a variant number.
#pragma once

#include "content/art/Props.h"

namespace brontar::art::design {

Piece tree(Tree kind, int variant);

using PropDesign = Piece(int variant);
PropDesign lamp, trafficLight, hydrant, bin, bench, postBox, busStop, billboard, fountain, statue, marketStall;
PropDesign cone, barrier, ramp, track, platform, locomotive, carriage;
PropDesign container, crates, barrels, oilTank, gasSphere, refineryColumn, waterTower, dockCrane, towerCrane;
PropDesign lighthouse, sailboat, tugboat, cargoShip;
PropDesign watchtower, tent, sandbags, fence, radar, helipad;

} // namespace brontar::art::design
