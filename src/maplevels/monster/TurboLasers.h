// A laser turret on a monster's back, which shoots at nearby buildings by itself, and its shots.
#pragma once

#include "platform/scene/Component.h"

namespace brontar::maplevels {

class BuildingsController;

/// Looks for targets around its parent.
class TurboLasers : public Component {
public:
    Template shot;
    /// In seconds.
    float shotCooldown = 0.2f;

    /// Only when a shot is ready.
    void Fire();

    void onStart() override { lastShotTime = clock().time(); }
    void onFrame() override;

private:
    void findTarget();

    Ref<BuildingsController> target;
    float lastShotTime = 0;
    bool isShotReady = true;
};

/// Flies on through what it hits.
class LaserShotMovers : public Component {
public:
    Template explosion;

    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar::maplevels
