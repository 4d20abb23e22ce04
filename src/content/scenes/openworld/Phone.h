// The character's phone and its apps.
#pragma once

#include "content/scenes/openworld/Handles.h"

namespace brontar::openworld {

/// After the character and the vehicles.
void addPhone(Handles& handles);

} // namespace brontar::openworld
