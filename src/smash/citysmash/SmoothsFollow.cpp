/*
 * Each step eases the camera's heading and height towards those of the follow point, rebuilds its
 * position from them and then looks at the point.
 */
#include "smash/citysmash/SmoothsFollow.h"

#include "smash/selection/CharacterStats.h"

namespace brontar {

void SmoothsFollow::onStart() {
    target = DummyPos.at(std::size_t(selectedCharacter(prefs())));
    clock().setTimeScale(1);
}

void SmoothsFollow::onStep() {
    if (!target) return;
    const float seconds = clock().delta();
    const Vec3 followed = target->position();
    const float yaw = blendAngle(object().euler().y, target->euler().y, rotationDamping * seconds);
    // The horizontal distance is not eased: it is set to `distance` in full on every step.
    Vec3 place = followed - aroundAxis(kUp, yaw) * kForward * distance;
    place.y = blend(object().position().y, followed.y + height, heightDamping * seconds);
    object().setPosition(place).lookAt(followed);
}

} // namespace brontar
