/*
 * Fires projectiles at a limited rate. `shootAt` checks `ready`, has `launch` spawn the shot, and
 * then sets the time of the next one; `shots_` picks the muzzle and marks the end of a clip. On
 * the way, `launch` may bend the line towards a tagged target and adds the spread.
 */
#include "platform/kit/Launcher.h"

#include "platform/audio/Audio.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace brontar::kit {
namespace {

/// A caller that keeps the launcher's very rate must not be refused over rounding.
constexpr double kTimingSlack = 1e-3;

} // namespace

Vec3 aimPointOf(const Object& target) {
    const auto collider = target.get<Collider>();
    return collider ? collider->bounds().centre() : target.position();
}

bool Launcher::ready() const { return projectile && live() && clock().exactTime() + kTimingSlack >= readyAt_; }

bool Launcher::shoot() { return shootAt(muzzle().position() + muzzle().forward() * assistRange); }

bool Launcher::shootAt(Vec3 point) {
    if (!ready()) return false;
    launch(normalized(point - muzzle().position()));
    // Counted only after the launch, since `muzzle` goes by this number: counted sooner, the shot
    // would be aimed from one muzzle and leave from the next.
    ++shots_;
    // With a clip of 3, the shots 3, 6 and 9 are followed by the reload.
    const bool emptied = clipSize > 0 && shots_ % clipSize == 0;
    readyAt_ = clock().exactTime() + (emptied ? std::max(reloadSeconds, secondsBetweenShots) : secondsBetweenShots);
    return true;
}

Object& Launcher::muzzle() const { return muzzles.empty() ? object() : *muzzles[std::size_t(shots_) % muzzles.size()]; }

Object& Launcher::shooter() const {
    if (owner) return *owner;
    const auto body = object().getInParents<Body>();
    return body ? body->object() : object();
}

Ref<Object> Launcher::assistedTarget(Vec3 from, Vec3 direction) const {
    if (assistTags.empty()) return {};
    Physics& physics = use<Physics>();
    // Wide enough for the cone at full range, about 50 m with the defaults. Beyond 90 degrees the
    // sine would shrink again, hence the limit.
    const float width = 2 * assistRange * std::sin(std::min(assistDegrees, 90.0f) * kDegToRad);
    const QueryFilter filter{.ignore = &shooter()};
    Ref<Object> best;
    float bestAngle = assistDegrees;
    for (const auto& collider : physics.overlapBox(from + direction * (assistRange / 2), {width, width, assistRange},
                                                   facing(direction), {.triggers = true, .ignore = filter.ignore})) {
        Object& candidate = collider->object();
        if (std::ranges::find(assistTags, candidate.tag) == assistTags.end()) continue;
        const Vec3 point = aimPointOf(candidate);
        const float angle = angleBetween(direction, point - from);
        // The limit tightens with each find, so a ray is cast only for a candidate closer to the
        // line than the best so far.
        if (angle >= bestAngle) continue;
        // What the ray meets first may be the candidate itself or a part of it; anything else
        // hides it.
        if (const auto cover = physics.rayBetween(from, point, filter); cover && !cover->object().isWithin(candidate))
            continue;
        best = candidate;
        bestAngle = angle;
    }
    return best;
}

void Launcher::launch(Vec3 direction) {
    Object& exit = muzzle();
    const Vec3 from = exit.position();
    const Ref<Object> assisted = assistedTarget(from, direction);
    Quat aim = facing(assisted ? aimPointOf(*assisted) - from : direction);
    // Added after the assistance, so helped shots scatter too.
    if (spreadDegrees > 0) aim *= fromEuler(Vec3(random().inCircle() * spreadDegrees, 0));

    Object& shot = world().spawn(projectile, from, aim);
    if (const auto flight = shot.get<Projectile>()) {
        flight->owner = shooter();
        flight->target = assisted ? assisted : target;
    }
    if (flash) world().spawn(flash, exit).destroy(flashSeconds);
    if (sound) use<Audio>().playAt(sound, from, volume);
    fired.raise(shot);
}

} // namespace brontar::kit
