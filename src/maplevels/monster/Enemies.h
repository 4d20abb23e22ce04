// A vehicle of the army: its settings, its gun and the gun's bullets.
#pragma once

#include "frame/TurretGun.h"
#include "maplevels/levels/Level.h"

namespace brontar::maplevels {

class Enemies : public Component, public ArmyFlags, public GunSettings {
public:
    float bulletDamageNormal = 0, bulletDamageHM1 = 0, bulletDamageHM2 = 0;

    /// Removes a vehicle that takes no part in this run, and takes the difficulty's damage.
    void EnemiesInit();

    void onStart() override { EnemiesInit(); }
};

class EnemiesWeapons : public TurretGun {
public:
    EnemiesWeapons();

    Ref<Enemies> _enemy;

    void onFrame() override;

private:
    const GunSettings& settings() const override { return *_enemy; }
    Ref<Object> aimPoint() const override;
    void arm(Object& shot) override;
};

class Bullets : public Component {
public:
    Template hitFX;
    float damage = 0;
    /// Units a second.
    float speed = 4;
    /// It also bursts on buildings, which it never damages.
    bool hitBuildings = false;

    void onFrame() override { object().moveBy(object().forward() * speed * clock().delta()); }
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace brontar::maplevels
