/*
 * Passes the player's stick, buttons and view on to a character, his fighter and his parachute.
 * Each frame it sets the movement and, while he is armed and not gliding, the aim point; after the
 * frame it moves the crosshair to match. `locked_` links the two halves. Apart from the lens, the
 * references are used unchecked, so they must be set beforehand.
 */
#include "platform/kit/CharacterPad.h"

#include "platform/input/Input.h"
#include "platform/kit/Fighter.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/OrbitCamera.h"
#include "platform/kit/Parachute.h"
#include "platform/kit/Smoothing.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace brontar::kit {
namespace {

constexpr float kDeadZone = 0.12f;
/// Metres from the character. Nearer than the first, the weapon would point across the view instead of into it.
constexpr float kNearestAim = 4, kFarthestAim = 150;
constexpr float kSearchSeconds = 0.1f, kCrosshairFollow = 22;

} // namespace

void CharacterPad::jump() { character->jump(); }

void CharacterPad::pressAttack() {
    fighter->attacking = true;
    fighter->attackOnce();
}

void CharacterPad::releaseAttack() { fighter->attacking = false; }

void CharacterPad::toggleAim() { fighter->aiming = !fighter->aiming; }

void CharacterPad::openParachute() { parachute->open(); }

void CharacterPad::onFrame() {
    const Input& input = use<Input>();
    const Vec3 stick{input.axis(kHorizontalAxis), 0, input.axis(kVerticalAxis)};
    // Only the camera's yaw counts, so looking up or down neither tilts nor slows his walk.
    const Quat heading = aroundAxis(kUp, yawOf(camera->object().forward()));
    character->input.move = length(stick) > kDeadZone ? heading * stick : parachute->drift();

    const bool armed = fighter->weapon() && !character->glide;
    crosshair->setActive(armed);
    camera->closeUp = armed && fighter->aiming;
    if (armed) aim();
    else locked_ = nullptr;
}

Vec3 CharacterPad::pointInView() const {
    const Object& eye = camera->object();
    const Vec3 way = eye.forward();
    // The ray starts where the line of sight draws level with him, so that nothing between the
    // camera and his back is aimed at.
    const Vec3 from = eye.position() + way * dot(character->object().position() - eye.position(), way);
    const auto hit =
        use<Physics>().ray(from, way, kFarthestAim, {.layers = camera->obstacles, .ignore = &character->object()});
    return from + way * (hit ? std::max(hit->distance, kNearestAim) : kFarthestAim);
}

void CharacterPad::aim() {
    const Vec3 point = pointInView();
    secondsToNextSearch_ -= clock().delta();
    if (secondsToNextSearch_ <= 0) {
        // The target is chosen ten times a second at most, but its aim point is read anew each
        // frame, so the aim stays on a moving target between searches.
        secondsToNextSearch_ = kSearchSeconds;
        const Vec3 from = aimPointOf(character->object());
        locked_ = fighter->weapon()->assistedTarget(from, normalized(point - from));
    }
    fighter->aimPoint = locked_ ? aimPointOf(*locked_) : point;
}

void CharacterPad::onAfterFrame() {
    const auto lens = camera->object().get<Camera>();
    const Vec3 pixel = lens && locked_ ? lens->worldToScreen(aimPointOf(*locked_)) : kZero;
    // Without a lens or a target `pixel` stays zero, and a target behind the camera has no
    // positive depth; either way the crosshair eases back to the centre and the mark goes off.
    const bool locked = pixel.z > 0;
    const Vec3 place = locked ? ui::offsetOfPixel(world().screen(), Vec2(pixel)) : kZero;
    crosshair->setLocalPosition(blend(crosshair->localPosition(), place, closing(kCrosshairFollow, clock().delta())));
    lockMark->setActive(locked);
}

} // namespace brontar::kit
