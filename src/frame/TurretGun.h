// What the enemy guns of all modes share: they follow the monster, and fire clip after clip while it is in reach.
#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace brontar {

struct GunSettings {
    /// The gun fires only while this is active.
    Ref<Object> enemyBase;
    /// Each shot's pitch strays by up to this many degrees.
    float bulletScatter = 0;
    int shotsPerMinute = 0;
    int shotsInClip = 0;
    /// In seconds.
    int reloadTime = 0;
    float bulletDamage = 0;
};

/// Its object's trigger is its reach.
class TurretGun : public Component {
public:
    /// Turned by its aim constraint.
    Ref<Object> turret;
    /// Raised by its look-at constraint, which holds it rolled half a turn.
    Ref<Object> barrel;
    Ref<Object> muzzle;
    Ref<Object> muzzleFire;
    Template bullet;

    /// Shoots unless it is too soon or the gun is reloading.
    void Fire();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;

protected:
    explicit TurretGun(const char* preyTag) : preyTag_(preyTag) {}

    virtual const GunSettings& settings() const = 0;
    virtual Ref<Object> aimPoint() const = 0;
    /// Gives a fresh copy of `bullet` its damage and its lifetime.
    virtual void arm(Object& shot) = 0;

private:
    const char* preyTag_;
    bool engaged = false;
    float lastShotTime = -std::numeric_limits<float>::infinity();
    int clipAmmo = 0;
    float reloadTimer = 0;
};

} // namespace brontar
