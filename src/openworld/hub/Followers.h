// Everything that keeps its eye on the player, and must be told when the player changes vehicle: the traffic, the
// minimap, the police and the enemies. Those that the scene lacks are skipped.
#pragma once

#include "platform/scene/Object.h"

namespace brontar::followers {

/// The player now controls this vehicle, or the character again.
void switchTo(Object& controlled);
/// The cameras have been swapped: the police take their bearings anew. Waypoints find the new camera by themselves.
void takeBearings();
/// The character has been switched on.
void returnTo(Object& character);

} // namespace brontar::followers
