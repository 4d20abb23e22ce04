// The settings of a turret gun, fixed or on a tank.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class EnemyHandler : public Component {
public:
    /// The gun removes itself unless both are set.
    bool activeNormal = true;
    bool activeHM1 = true;
    /// The gun fires only while this is active.
    Ref<Object> enemyBase;
    /// Each shot's pitch strays by up to this many degrees.
    float bulletScatter = 0;
    float bulletDamageNormal = 0;
    float bulletDamageHM1 = 0;
    int shotsPerMinute = 0;
    int shotsInClip = 0;
    /// In seconds.
    int reloadTime = 0;
    float bulletDamage = 0;
    /// A marker that shows after a while.
    Ref<Object> hexagonefx;

    void EnemyInitilizer();
    void Onhexagonefx();

    void onStart() override;
};

} // namespace brontar
