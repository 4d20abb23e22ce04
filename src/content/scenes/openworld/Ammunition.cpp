/*
 * Makes the templates for bullets, rockets and shells, and the launchers that fire them from
 * vehicles. A template's builder runs on a fresh object: addFlight gives it a tag, a layer and its
 * motion, then the damage rules and a tracer go on top. Rockets and shells share addWarhead, so
 * their blow and blast are tuned in one place. addLauncher returns the launcher, which lets a
 * caller adjust its aim or spread afterwards.
 */
#include "content/scenes/openworld/Ammunition.h"

#include "content/art/Effects.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/combat/Damage.h"
#include "platform/kit/Projectile.h"
#include "platform/render/Line.h"

namespace brontar::openworld {
namespace {

constexpr float kBlastRadius = 7;
constexpr int kBlastDamage = 120;

kit::Projectile& addFlight(Object& shot, const char* tag, float speed) {
    shot.tag = tag;
    shot.setLayer(layers::kProjectiles);
    auto& flight = shot.add<kit::Projectile>();
    flight.speed = speed;
    return flight;
}

/// A bright dash that ends at the shot.
void addTracer(Object& shot, float length, float width) {
    // The points are in the shot's own space, so the dash turns with it and stretches back from
    // its origin, fading to clear at the tail.
    Line& dash = shot.add<Line>();
    dash.worldSpace = false;
    dash.points = {kZero, -kForward * length};
    dash.width = width;
    dash.taper = 0.2f;
    dash.startColor = rgb(0xFFF2A8);
    dash.endColor = rgb(0xFF9A2E).withAlpha(0);
    dash.additive = 0.3f;
}

Template blast() {
    return {"Blast", [](Object& root) {
                art::explosion(kBlastRadius).build(root);
                root.add<ExplosionNew>().Sounds = {sounds::kExplosion};
            }};
}

/// What it does is up to the damage rules, by the tag of what it meets; only the one that it strikes feels the blow.
void addWarhead(kit::Projectile& flight) {
    flight.damage = kBlastDamage;
    flight.radius = 0.25f;
    Damage& rules = flight.object().add<Damage>();
    // The qualifier is needed: inside the class Damage, its plain name means the class itself and
    // hides the base's field.
    rules.DamageBase::Damage = kBlastDamage;
    rules.Explosive = true;
    rules.ExplosionRadius = kBlastRadius;
    rules.Effect = blast();
    rules.Effect2 = art::explosion(kBlastRadius);
}

// It leaves at 50 and gains 60 a second, so it reaches its top speed of 90 after about 0.67 s,
// some 47 m out.
void buildRocket(Object& root) {
    kit::Projectile& flight = addFlight(root, tags::kMissile, 50);
    flight.acceleration = 60;
    flight.topSpeed = 90;
    flight.turnRate = 90;
    addWarhead(flight);
    addTracer(root, 1.2f, 0.4f);
    art::missileTrail(0.7f).build(root.create("Trail"));
}

kit::Launcher& addLauncher(Object& mount, Template shot, float seconds, const SoundClip& sound, float flashSize) {
    auto& launcher = mount.add<kit::Launcher>();
    launcher.projectile = std::move(shot);
    launcher.secondsBetweenShots = seconds;
    launcher.sound = sound;
    launcher.volume = 0.6f;
    launcher.flash = art::muzzleFlash(flashSize);
    launcher.assistTags = {tags::kEnemy, tags::kPolice, tags::kPoliceCar, tags::kParkedCar, tags::kDummyObject};
    return launcher;
}

} // namespace

// The damage is captured by value because the builder runs later. At 130 for 1.3 s a bullet
// reaches about 169 m.
Template bullet(int damage) {
    return {"Bullet", [damage](Object& root) {
                kit::Projectile& flight = addFlight(root, tags::kBullet, 130);
                flight.damage = float(damage);
                flight.lifeSeconds = 1.3f;
                flight.impactEffect = art::bulletImpact(0.9f);
                root.add<Damage>().DamageBase::Damage = damage;
                addTracer(root, 2.2f, 0.12f);
            }};
}

Template rocket() { return {"Rocket", buildRocket}; }

// The template's name is the one difference from rocket(), so it must stay the constant that the
// damage rules share.
Template onFootRocket() { return {Damage::kOnFootRocket, buildRocket}; }

Template tankShell() {
    return {"Shell", [](Object& root) {
                kit::Projectile& flight = addFlight(root, tags::kMissile, 100);
                flight.gravityScale = 0.3f;
                root.add<TankShell>();
                addWarhead(flight);
                // The tank's own shell bursts wherever it stops, and hurts all around.
                flight.blastRadius = kBlastRadius;
                addTracer(root, 4, 0.45f);
            }};
}

// A shot each 0.12 s is about 8 a second, or some 167 damage a second with the default bullet.
kit::Launcher& addMachineGun(Object& mount) {
    kit::Launcher& gun = addLauncher(mount, bullet(), 0.12f, sounds::kRifle, 0.9f);
    gun.spreadDegrees = 0.6f;
    return gun;
}

kit::Launcher& addRocketTube(Object& mount) { return addLauncher(mount, rocket(), 1, sounds::kRocket, 1.5f); }

kit::Launcher& addCannon(Object& mount) { return addLauncher(mount, tankShell(), 1.4f, sounds::kCannon, 3.5f); }

} // namespace brontar::openworld
