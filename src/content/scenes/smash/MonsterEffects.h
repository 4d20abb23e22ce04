// What is seen and heard of the smash monster's doings: footfalls, claw trails, roars, its flame and its rage.
#pragma once

#include "content/art/Monsters.h"

namespace brontar {
class Player_Controller;
}

namespace brontar::smash {

/// The monster must have its animator already. `fireReach` is in heights.
void addMonsterEffects(Player_Controller& monster, const art::Monster& body, const art::MonsterProfile& profile,
                       float fireReach);

} // namespace brontar::smash
