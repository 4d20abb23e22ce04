// What the splash and the menu have in common.
#pragma once

#include "content/widgets/Widgets.h"

namespace brontar::widgets {

/// A square of 640 units on the left of the screen, with the game's logo at its top.
Object& addTitleColumn(Parent parent);
/// Three dots that light up in turn.
Object& addWaitingDots(Parent parent, const Place& place);

} // namespace brontar::widgets
