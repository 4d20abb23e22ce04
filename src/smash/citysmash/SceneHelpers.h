// Three small components of the smash scenes.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// Keeps its object facing the monster, turning about the vertical axis only.
class LookPlayer : public Component {
public:
    Ref<Object> player;

    void onEnable() override;
    void onFrame() override;
};

/// Puts the monster at one of several starting places.
class PlayerSpawnPosition : public Component {
public:
    std::vector<Ref<Object>> spawnPositions;

    void onStart() override;
};

/// Spins its object about its own axes, also while the game is paused.
class Rotator : public Component {
public:
    /// Degrees a real second.
    float speed = 0;
    bool ForwardX = false, ForwardY = false, ForwardZ = false;
    bool ReverseX = false, ReverseY = false, ReverseZ = false;

    void onFrame() override;
};

} // namespace brontar
