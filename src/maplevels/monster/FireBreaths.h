// The flame of the fire breath: a trigger that wrecks what it sweeps.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class PlayerCollidersScripts;

class FireBreaths : public Component {
public:
    Ref<PlayerCollidersScripts> playerColliderScript;

    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar::maplevels
