// Things about town that answer to being run into, and the tracks of a tank.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace brontar {

class Body;
class SoundSource;

/// A tree that the monster fells.
class TreeHit : public Component {
public:
    SoundClip hitSound;
    Ref<SoundSource> audioSource;
    Ref<Collider> treeCollider;

    void onStart() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;
};

/// Its object has the trigger.
class BreakableWall : public Component {
public:
    Ref<Object> wall, wallbroken;

    void onTriggerEnter(const Contact& contact) override;
};

/// Kicks its body northwards, once.
class ApplyForce : public Component {
public:
    void onStart() override;
};

/// Scrolls the texture of a track as the tank rolls.
class TankChainAnimation : public Component {
public:
    Ref<Body> tankRigidbody;
    /// Turns of the texture to a metre.
    float scrollSpeedMultiplier = 0.1f;
    std::string texturePropertyName = "_MainTex";
    /// Only the left is animated.
    MaterialPtr leftChainMat, rightChainMat;
    float leftOffset = 0;

    void onFrame() override;
};

} // namespace brontar
