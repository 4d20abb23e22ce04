/*
 * Each step turns by a limited angle towards the next point and moves along the new heading, going
 * back to the first point after the last.
 */
#include "smash/citysmash/Patrol.h"

#include "frame/Breakage.h"

namespace brontar {

void Patrol::onWake() { prop_ = object().get<Wreckable>(); }

void Patrol::onStep() {
    if (!prop_->intact()) return setEnabled(false);
    const Vec3 place = object().position();
    if (distance(place, route.at(next)) < turnRadius) next = (next + 1) % route.size();

    const float stride = speed * clock().delta();
    // An arc turns by its length over its radius, in radians: a stride of 0.5 on a radius of 5
    // gives 0.1, about 5.7 degrees.
    const Quat heading = turnTowards(object().rotation(), facing(route[next] - place), stride / turnRadius * kRadToDeg);
    object().setPose({place + heading * kForward * stride, heading});
}

} // namespace brontar
