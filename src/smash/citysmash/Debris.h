// The small components that move debris and clear it away.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// A piece that is removed a while after it first touches the ground.
class BrickCollidersScript : public Component {
public:
    bool isDestroying = false;
    void onContactEnter(const Contact& contact) override;
};

/// A piece that shatters on whatever it touches.
class BuildingDestroy : public Component {
public:
    bool isDestroying = false;
    void onContactEnter(const Contact& contact) override;
};

/// A piece that hops when the player touches it.
class Explosion : public Component {
public:
    void onContactEnter(const Contact& contact) override;
};

/// Removes an object three seconds after this one is switched on.
class DestroyAfter3 : public Component {
public:
    Ref<Object> Bonus;
    void onEnable() override;
};

/// Stops an object's animator when this one is switched on.
class AnimOff : public Component {
public:
    Ref<Object> AnimObj;
    void onEnable() override;
};

} // namespace brontar
