// A place where one vehicle of the army arrives.
#pragma once

#include "maplevels/levels/Level.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class EnemiesSpawnPoints : public Component, public ArmyFlags {};

} // namespace brontar::maplevels
