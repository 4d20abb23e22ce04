// The display and the controls of the smash monster in landscape: for the city levels and the open world.
#pragma once

#include "smash/citysmash/GamePlay_Handler.h"

namespace brontar {
class Player_Controller;
}

namespace brontar::smash {

/// Puts a level controller on `object`, with the targets of the level table and its sound.
GamePlay_Handler& addLevelController(Object& object, Player_Controller& monster);

struct Hud {
    /// The level's name and the counters, in the order of `Levels_Statement::Counter`. All but the name and the
    /// buildings start switched off.
    Object& counters;
    /// Empty; the place at the top centre for a timer. It is shown and hidden with the rest.
    Object& timerSlot;
};

/// Builds under a canvas, and fills in the controller's and the monster's links to it: the health, counters, cash,
/// stick and buttons, and the no-video note. The pause button does nothing until it is given actions.
Hud addHud(Object& canvas, GamePlay_Handler& level, Player_Controller& monster);

} // namespace brontar::smash
