/*
 * Each frame the car's distance to its target and its own movement decide between driving on with
 * the siren and stopping for good. A stop within reach spawns one officer, who is given the
 * target, the car's animator and the spawner. The agent and this component are then removed, while
 * the object stays behind.
 */
#include "openworld/police/PoliceCar.h"

#include "openworld/police/PoliceAISpawner.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManKickStart.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"

namespace brontar {
namespace {

/// Metres a second.
constexpr float kSirenSpeed = 0.1f, kStandingSpeed = 0.01f;

} // namespace

void PoliceCar::onStart() {
    _audioSource = object().get<SoundSource>();
    soundSiren(false);
    _prevPos = object().position();
}

void PoliceCar::onFrame() {
    // In a paused game every car seems to stand.
    if (_isDone || !Target || clock().delta() == 0) return;
    const Vec3 here = object().position();
    _distance = distance(here, Target->position());
    // The flag falls back to false when the target moves out of range. At exactly `TargetDistance`
    // it keeps its last value.
    if (_distance != TargetDistance) _reachedOnce = _distance < TargetDistance;
    // The limit scales with the frame: at 0.02 s, a car that moved more than 0.0002 m still counts
    // as driving.
    if (_reachedOnce && distance(here, _prevPos) <= kStandingSpeed * clock().delta()) OnArrived();

    // OnArrived may just have finished the car, so `_isDone` is tested again.
    if (!_isDone && navAgent && navAgent->live()) {
        navAgent->setDestination(Target->position());
        soundSiren(length(navAgent->velocity()) > kSirenSpeed);
    }
    _prevPos = here;
}

void PoliceCar::OnArrived() {
    if (UseForCamShowOnly) return;
    _isDone = true;
    if (CarAnim) CarAnim->setTrigger(OpenTrigger);
    soundSiren(false);
    SpawnOfficer();
    Cleanup();
}

void PoliceCar::SpawnOfficer() {
    if (!PoliceMan || !SpawnPoint) return;
    Object& officer = world().spawn(PoliceMan, SpawnPoint->position(), SpawnPoint->rotation());
    const auto exit = officer.get<PoliceManKickStart>();
    if (!exit) return officer.destroy();
    exit->Target = Target;
    exit->OriginCar = CarAnim;
    exit->PolicManAi->PAIS = PAIS;
    if (PAIS) PAIS->PoliceManAIs.push_back(exit->PolicManAi);
}

void PoliceCar::Cleanup() {
    if (PAIS) std::erase(PAIS->PoliceCarAIs, this);
    if (navAgent) navAgent->remove();
    remove();
}

void PoliceCar::soundSiren(bool on) {
    if (_audioSource) _audioSource->setEnabled(on);
}

} // namespace brontar
