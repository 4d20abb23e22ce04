/*
 * Plays the getting-out animation on a newly spawned officer and follows its progress. Partway
 * through, the car's door is told to close; at the end his agent, collider, AI and damage handling
 * are enabled. The component then removes itself.
 */
#include "openworld/police/PoliceManKickStart.h"

#include "openworld/combat/DamageManager.h"
#include "openworld/police/PoliceCar.h"
#include "openworld/police/PoliceManAI.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"

namespace brontar {
namespace {

constexpr const char* kGettingOut = "GettingOutOfVehicle";
/// As shares of that state.
constexpr float kClearOfTheDoor = 0.6f, kStanding = 0.98f;

} // namespace

void PoliceManKickStart::onStart() { Anim->play(kGettingOut); }

void PoliceManKickStart::onFrame() {
    // A slow frame can skip the end of the state.
    const float progress = Anim->inState(kGettingOut) ? Anim->normalisedTime() : 1;
    if (progress > kClearOfTheDoor && OriginCar) OriginCar->setTrigger(PoliceCar::CloseTrigger);
    if (progress > kStanding) handOver();
}

void PoliceManKickStart::handOver() {
    navAgent->setEnabled(true);
    Cap->setEnabled(true);
    // The target must be set before the AI is enabled, because its onEnable passes it to the
    // spawner.
    PolicManAi->Target = Target;
    PolicManAi->setEnabled(true);
    dam->setEnabled(true);
    remove();
}

} // namespace brontar
