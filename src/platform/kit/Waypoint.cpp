/*
 * Projects a point above the object to the screen and puts the indicator there, or on an ellipse
 * round the middle when that lies outside or behind.
 */
#include "platform/kit/Waypoint.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace brontar::kit {

void Waypoint::onAfterFrame() {
    const Ref<Camera> camera = Camera::main(world());
    const Vec3 point = object().position() + kUp * height;
    const float away = camera ? distance(camera->object().position(), point) : 0;
    indicator->setActive(camera && away >= nearest && away <= farthest);
    // Without a camera the indicator is off by now, so camera is set below.
    if (!indicator->activeSelf()) return;

    const Vec2 middle = camera->pictureSize() / 2.0f;
    const Vec3 seen = camera->worldToScreen(point), local = camera->object().pointToLocal(point);
    const bool behind = seen.z <= 0;
    // What lies behind is shown towards the bottom, on the side to turn to.
    const Vec2 offset = behind ? Vec2(local.x, 1 - local.z / 2) : Vec2(seen) - middle;
    // With the default reach, a 1000 by 1000 picture gives half-axes of 280 and 210: an offset of
    // (560, 0) comes to 2 and is halved on to the ellipse.
    const float outward = length(offset / (middle * reach));
    const bool atEdge = behind || outward > 1;
    indicator->setLocalPosition(ui::offsetOfPixel(world().screen(), middle + (atEdge ? offset / outward : offset)));
    if (pointer) pointer->setLocalEuler({0, 0, -yawOf({offset.x, 0, -offset.y})}).setActive(atEdge);
    if (distanceText) distanceText->setText(toText(int(away)) + "m");
}

void Waypoint::onDisable() {
    if (indicator) indicator->setActive(false);
}

} // namespace brontar::kit
