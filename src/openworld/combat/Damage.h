// What the open world's projectiles do to vehicles, buildings and planes. The placed people and the officers go by a
// projectile's tag; the kit's characters feel the blow of one that strikes them, and the burst of a tank's shell.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brontar {

struct DamageBase {
    /// Made where it goes off, and where it strikes the ground or a building.
    Template Effect, Effect2;
    /// Hit points that a hit takes.
    int Damage = 20;
};

/// Beside a `kit::Projectile`, which flies it and keeps it from hitting its owner.
class Damage : public Component, public DamageBase {
public:
    /// The one projectile of a launcher that breaks buildings.
    static constexpr const char* kOnFootRocket = "vRPGAmmo";

    /// Hurts every vehicle within the radius instead of the one that it hits.
    bool Explosive = false;
    float ExplosionRadius = 20, ExplosionForce = 1000;
    /// Cleared, it heeds no contact and goes off after `TimeActive` seconds.
    bool HitedActive = true;
    float TimeActive = 0;

    void Active();
    void Active2();
    void ExplosionDamage();
    void NormalDamage(Object& target);

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override { hit(contact.other); }
    void onTriggerEnter(const Contact& contact) override { hit(contact.other); }

private:
    void hit(Object& other);
    void spend();

    float timetemp = 0;
    bool spent_ = false;
};

/// On a tank's shell: it breaks the building that it strikes.
class TankShell : public Component {
public:
    void onContactEnter(const Contact& contact) override;
};

/// On a blast effect: a bang that pushes bodies away and does no damage.
class ExplosionNew : public Component {
public:
    float Force = 1000, Radius = 8;
    std::vector<SoundClip> Sounds;

    void onStart() override;
};

} // namespace brontar
