#include "smash/monster/Footing.h"

#include "platform/physics/Body.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Tags.h"

namespace brontar {

void Footing::onWake() { monster_ = object().get<Player_Controller>(); }

void Footing::onStep() {
    Body& body = *monster_->rb;
    const Vec3 falling = kUp * body.velocity().y;
    if (reboundLeft_ > 0) {
        reboundLeft_ -= clock().delta();
        body.setVelocity(reboundDirection_ * reboundSpeed + falling);
    } else if (monster_->desiredMove == kZero) body.setVelocity(falling);
}

void Footing::onContactStay(const Contact& contact) {
    if (!monster_->raging() || reboundLeft_ > 0) return;
    if (!contact.other.hasTag(tags::kBuilding) && !contact.other.hasTag(tags::kGasStation)) return;
    reboundDirection_ = normalized(flat(contact.normal));
    reboundLeft_ = reboundSeconds;
}

} // namespace brontar
