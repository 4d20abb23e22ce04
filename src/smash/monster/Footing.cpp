/*
 * Cancels sideways velocity on steps with no desired move, keeping the vertical part so that
 * falling goes on.
 */
#include "smash/monster/Footing.h"

#include "platform/physics/Body.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {

void Footing::onWake() { monster_ = object().get<Player_Controller>(); }

void Footing::onStep() {
    Body& body = *monster_->rb;
    if (monster_->desiredMove == kZero) body.setVelocity(kUp * body.velocity().y);
}

} // namespace brontar
