// Drives to its target with the siren on. Once it stands close by, it lets an officer out and stays as a parked car.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Animator;
class NavAgent;
class PoliceAISpawner;
class SoundSource;

class PoliceCar : public Component {
public:
    /// The triggers of the doors' animator.
    static constexpr const char *OpenTrigger = "Open", *CloseTrigger = "Close";

    Ref<Object> Target;
    float TargetDistance = 5;
    Ref<NavAgent> navAgent;
    Ref<Animator> CarAnim;
    Template PoliceMan;
    /// Where the officer appears.
    Ref<Object> SpawnPoint;
    /// Only for show: it never lets an officer out.
    bool UseForCamShowOnly = false;
    Ref<PoliceAISpawner> PAIS;

    void OnArrived();
    void SpawnOfficer();
    void Cleanup();

    void onStart() override;
    void onFrame() override;

private:
    void soundSiren(bool on);

    float _distance = 0;
    bool _reachedOnce = false, _isDone = false;
    Vec3 _prevPos = kZero;
    Ref<SoundSource> _audioSource;
};

} // namespace brontar
