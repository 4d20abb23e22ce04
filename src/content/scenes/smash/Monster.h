// The playable monster of the smash modes, as the chosen character: body, animator, rules, fire, sounds and effects.
#pragma once

#include "content/art/Monsters.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/Stance.h"

namespace brontar::smash {

/// The height that the rules' speeds and distances suit.
inline constexpr float kMonsterHeight = 30;

struct Monster {
    /// On the object tagged "Player", beside the body, collider, animator and input. It keeps the height it is put at.
    Player_Controller& controller;
    Stance& stance;
    art::Monster body;
};

/// Two new children: the one that applies the character, and the monster.
Monster addMonster(Object& parent, Pose localPose = {}, float height = kMonsterHeight);

} // namespace brontar::smash
