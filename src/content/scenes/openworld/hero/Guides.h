// What shows the player the way: the minimap, its markers and the waypoints on the screen.
#pragma once

#include "content/scenes/openworld/Handles.h"
#include "content/widgets/Icons.h"
#include "content/widgets/Theme.h"
#include "platform/kit/Minimap.h"
#include "platform/kit/Waypoint.h"
#include "platform/render/Texture.h"

namespace brontar::openworld {

/// After the hero. The picture spans the whole town.
void addMinimap(Handles& handles, TexturePtr picture);

/// These show while their object is on. A marker with no icon is a dot in the colour.
kit::MapMarker& addMapMarker(Object& object, widgets::Icon which, Color color = kWhite);
/// On the screen and on the map.
kit::Waypoint& addWaypoint(Handles& handles, Object& object, widgets::Icon which, widgets::Tone tone);

} // namespace brontar::openworld
