/*
 * Advances a distance along the track each frame and places the carriages from it, front to back.
 * The distance is wrapped to the track's length, so the train can circle without end.
 */
#include "openworld/vehicles/RunningTrain.h"

#include "platform/animation/SplinePath.h"

namespace brontar {

void RunningTrain::standAt(float distance) const {
    const auto railAt = [this](float along) { return track->poseAt(wrap(along, track->length())).position; };
    for (const auto& carriage : carriages) {
        // Each rests on two bogies, and so cuts across the bends.
        const Vec3 front = railAt(distance + spacing / 3), rear = railAt(distance - spacing / 3);
        carriage->setPose({(front + rear) / 2.0f, facing(front - rear)});
        // With 12 metres of spacing the carriages start at 12, 0 and -12, and railAt wraps the
        // last to the track's end.
        distance -= spacing;
    }
}

void RunningTrain::onEnable() {
    speed_ = 0;
    travelled_ = spacing;
    standAt(travelled_);
}

void RunningTrain::onFrame() {
    speed_ = moveTowards(speed_, topSpeed, acceleration * clock().delta());
    travelled_ = wrap(travelled_ + speed_ * clock().delta(), track->length());
    standAt(travelled_);
}

} // namespace brontar
