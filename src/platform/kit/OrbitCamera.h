// Looks over a character's shoulder, keeps out of walls, and turns when a finger drags over the open screen.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::kit {

class Character;

class OrbitCamera : public Component {
public:
    /// In metres: how far behind the pivot it stands, and how far the pivot is above his feet and to his right.
    struct Framing {
        float distance, height, side;
    };

    Ref<Character> target;
    Framing walking{5.2f, 2.05f, 0.55f}, aiming{3.1f, 1.9f, 0.8f}, gliding{8.5f, 2.4f, 0};
    /// Degrees down, to which it comes back while he walks or glides.
    float walkingPitch = 9, glidingPitch = 32;
    /// What it moves in front of.
    LayerMask obstacles = kAllLayers;
    /// For a drag across the screen's height.
    float dragDegrees = 170;
    /// While set, it swings round behind him.
    bool followBehind = false;
    /// While set, it takes the `aiming` framing.
    bool closeUp = false;

    void onEnable() override { placed_ = false; }
    void onAfterFrame() override;

private:
    void lookAround(float delta);
    void followTravel(float delta);
    float clearShare(Vec3 from, Vec3 arm) const;

    Framing framing_{};
    float yaw_ = 0, pitch_ = 0, feetHeight_ = 0, armShare_ = 1, secondsSinceDrag_ = 0, secondsSinceGlide_ = 0;
    bool placed_ = false;
};

} // namespace brontar::kit
