// Aims a turret gun at the monster, and fires clip after clip while the player is inside its trigger.
#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace brontar {

class EnemyHandler;

class BulletHandler : public Component {
public:
    Ref<EnemyHandler> _enemy;
    /// Turned by its aim constraint.
    Ref<Object> turret;
    /// Raised by its look-at constraint, which holds it rolled half a turn.
    Ref<Object> barrel;
    Ref<Object> muzzle;
    Ref<Object> muzzleFire;
    /// Carries the firing animator.
    Ref<Object> GunAnim;
    /// Carries a `BulletActive`.
    Template bullet;

    /// Shoots unless it is too soon or the gun is reloading.
    void Fire();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;

private:
    void launchShot();

    bool engaged = false;
    float lastShotTime = -std::numeric_limits<float>::infinity();
    int clipAmmo = 0;
    float reloadTimer = 0;
    Ref<Object> target;
};

} // namespace brontar
