// The two rides: the Ferris wheel and the train.
#pragma once

#include "content/art/FerrisWheel.h"

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

/// After the vehicles, whose doors it shares.
void addRides(Handles& handles, const art::FerrisWheelRig& wheel);

} // namespace brontar::openworld
