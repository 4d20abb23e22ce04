// A gun or rocket tube. Ask it to shoot as often as you like: it keeps its own rate and reloads by itself.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace brontar::kit {

class Launcher : public Component {
public:
    /// Its root carries a `Projectile`.
    Template projectile;
    /// Shots leave from these in turn, along their forward axes; with none, from the launcher's own object.
    std::vector<Ref<Object>> muzzles;
    float secondsBetweenShots = 0.1f;
    /// Shots between reloads; 0 never reloads.
    int clipSize = 0;
    float reloadSeconds = 1.5f;
    float spreadDegrees = 0;

    /// Made on the muzzle for each shot, and destroyed after `flashSeconds`.
    Template flash;
    float flashSeconds = 0.1f;
    SoundClip sound;
    float volume = 1;

    /// Whom its shots never hit. Unset, it is the nearest object with a body on or above the launcher.
    Ref<Object> owner;
    /// What its missiles home on.
    Ref<Object> target;
    /// Help for thumbs: a shot goes for the visible object with one of these tags that is nearest to its line.
    std::vector<std::string> assistTags;
    float assistDegrees = 12, assistRange = 120;

    /// With the new projectile, which has woken but not started.
    Event<Object&> fired;

    bool ready() const;
    /// These do nothing, and give false, unless it is ready.
    bool shoot();
    bool shootAt(Vec3 point);
    /// What a shot along that line would go for, if anything.
    Ref<Object> assistedTarget(Vec3 from, Vec3 direction) const;

private:
    Object& muzzle() const;
    Object& shooter() const;
    void launch(Vec3 direction);

    double readyAt_ = 0;
    int shots_ = 0;
};

/// The middle of an object's collider, or else its position.
Vec3 aimPointOf(const Object& target);

} // namespace brontar::kit
