// Sees an officer out of his car, shuts the door behind him and hands him over to `PoliceManAI`.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Animator;
class DamageManager;
class NavAgent;
class PoliceManAI;

class PoliceManKickStart : public Component {
public:
    Ref<Animator> Anim;
    /// These four are disabled until he is out.
    Ref<NavAgent> navAgent;
    Ref<PoliceManAI> PolicManAi;
    Ref<Collider> Cap;
    Ref<DamageManager> dam;
    Ref<Object> Target;
    /// The animator of his car, which outlives the car's `PoliceCar`.
    Ref<Animator> OriginCar;

    void onStart() override;
    void onFrame() override;

private:
    void handOver();
};

} // namespace brontar
