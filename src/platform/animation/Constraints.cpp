#include "platform/animation/Constraints.h"

namespace brontar {

void LookAtConstraint::onAfterFrame() {
    if (!target) return;
    // The turret that carries it must turn first, whichever of the two was enabled first.
    if (const auto turret = object().getInParents<AimConstraint>(); turret && turret->live()) turret->onAfterFrame();
    object().setRotation(facing(target->position() - object().position()) * aroundAxis(kForward, roll));
}

void AimConstraint::onAfterFrame() {
    if (!target) return;
    const Vec3 way = target->position() - object().position();
    const Object* base = object().parent();
    object().setLocalRotation(aroundAxis(kUp, yawOf(base ? base->directionToLocal(way) : way)));
}

} // namespace brontar
