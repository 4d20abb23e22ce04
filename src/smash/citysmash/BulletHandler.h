// Aims a turret gun at the monster, and fires clip after clip while the player is inside its trigger.
#pragma once

#include "frame/TurretGun.h"

namespace brontar {

class EnemyHandler;

/// Its bullet carries a `BulletActive`.
class BulletHandler : public TurretGun {
public:
    BulletHandler();

    Ref<EnemyHandler> _enemy;
    /// Carries the firing animator.
    Ref<Object> GunAnim;

private:
    const GunSettings& settings() const override;
    Ref<Object> aimPoint() const override;
    void arm(Object& shot) override;
};

} // namespace brontar
