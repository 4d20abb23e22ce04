// The settings of a turret gun, fixed or on a tank.
#pragma once

#include "frame/TurretGun.h"

namespace brontar {

class EnemyHandler : public Component, public GunSettings {
public:
    /// The gun removes itself unless both are set.
    bool activeNormal = true;
    bool activeHM1 = true;
    float bulletDamageNormal = 0;
    float bulletDamageHM1 = 0;
    /// A marker that shows after a while.
    Ref<Object> hexagonefx;

    void EnemyInitilizer();
    void Onhexagonefx();

    void onStart() override;
};

} // namespace brontar
