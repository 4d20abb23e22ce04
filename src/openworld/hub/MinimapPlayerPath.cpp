/*
 * Grows a trail of points at one fixed height, adding one whenever the player is pointDistance or
 * more from the last.
 */
#include "openworld/hub/MinimapPlayerPath.h"

#include "platform/render/Line.h"

namespace brontar {

void MinimapPlayerPath::onStart() {
    lastPos = player->position();
    line->worldSpace = true;
    line->points = {onMap(object().position()), onMap(lastPos)};
}

void MinimapPlayerPath::onFrame() {
    if (distance(player->position(), lastPos) < pointDistance) return;
    lastPos = player->position();
    std::vector<Vec3>& points = line->points;
    points.push_back(onMap(lastPos));
    // At 400 points, the 401st pushes out the oldest.
    if (std::ssize(points) > maxPoints) points.erase(points.begin());
}

} // namespace brontar
