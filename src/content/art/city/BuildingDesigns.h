// What each kind of building looks like.
#pragma once

#include "content/art/Buildings.h"

namespace brontar::art {

BuildingArt designBuilding(BuildingKind kind, int variant);

} // namespace brontar::art
