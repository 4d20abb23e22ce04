/*
 * Builds the enemy machines as breakable props with weapons attached. Each machine has a root
 * object and an "Intact" child that shows the art; makeProp turns the two into a prop, and the
 * aiming, sensor and launcher parts are hung on the rig that placing the art returns. So the art
 * has to be placed first. Projectiles are described by templates, whose functions fill in a fresh
 * root object later, long after the builder has returned.
 */
#include "content/scenes/smash/Enemies.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/sounds/Banks.h"
#include "frame/Layers.h"
#include "platform/animation/Constraints.h"
#include "platform/kit/DamageReceiver.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/Projectile.h"
#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "smash/citysmash/BulletActive.h"
#include "smash/citysmash/BulletHandler.h"
#include "smash/citysmash/EnemyHandler.h"
#include "smash/citysmash/Heliai_Shoot.h"
#include "smash/citysmash/SceneHelpers.h"
#include "smash/citysmash/SpawnAfter.h"
#include "smash/monster/Tags.h"

namespace brontar::smash {
namespace {

// Applies to the art and to makeProp alike, so that the prop matches what is drawn. Ranges and
// shots use the plain town scale: at 1.25, art is drawn at 1.6875 units to a metre.
constexpr float kMachineEnlargement = 1.35f;
// In metres.
constexpr float kGunRange = 75, kEarshot = 150;

// The constants below fill this by position, and the first three fields are all ints, so swapping
// two of them would still compile.
struct Weapon {
    int shotsPerMinute, shotsInClip, reloadSeconds;
    float damage;
    /// In metres.
    float tracerWidth;
};
// 45 shots a minute is one every 1.33 seconds, and 300 is five a second. Within a clip that makes
// 0.75 damage a second for the cannon and 1 for the automatic gun.
constexpr Weapon kCannon{45, 3, 2, 1, 1.2f};
constexpr Weapon kAutoGun{300, 5, 3, 0.2f, 0.6f};

// The template keeps a reference to the weapon, so the weapon must outlive it, as the two
// constants above do. The scale is copied, because the parameter is gone by the time a shot is
// built.
Template shot(const Weapon& weapon, float scale) {
    return {"Shot", [&weapon, scale](Object& root) {
                root.setLayer(layers::kProjectiles);
                root.add<Collider>(Shape::sphere(scale)).setTrigger(true);
                BulletActive& bullet = root.add<BulletActive>();
                bullet.hitBuildings = true;
                bullet.hitFX = art::bulletImpact(5 * scale);
                addTracer(root, 5 * scale, weapon.tracerWidth * scale);
            }};
}

void buildGun(Object& root, art::Armour armour, float scale) {
    // Anything that is not a TurretGun gets the cannon, the tank tag and a marker, so a new kind
    // of armour falls in with the tanks unless it is handled here.
    const bool fixed = armour == art::Armour::TurretGun;
    const Weapon& weapon = fixed ? kAutoGun : kCannon;
    Object& intact = root.setLayer(layers::kProps).create("Intact");
    const art::ArmourRig rig = art::placeArmour(intact, armour, {}, scale * kMachineEnlargement);
    makeProp(root, intact, rig.art, fixed ? tags::kTree : tags::kTank, Stuff::Munitions, scale * kMachineEnlargement);
    rig.turret.add<AimConstraint>();
    rig.barrel.add<LookAtConstraint>();

    EnemyHandler& enemy = root.add<EnemyHandler>();
    enemy.enemyBase = intact;
    enemy.bulletScatter = 4;
    // Both damage fields get the weapon's figure, so its entry above is the one place to change
    // it.
    enemy.bulletDamageNormal = enemy.bulletDamageHM1 = weapon.damage;
    enemy.shotsPerMinute = weapon.shotsPerMinute;
    enemy.shotsInClip = weapon.shotsInClip;
    enemy.reloadTime = weapon.reloadSeconds;
    if (!fixed) enemy.hexagonefx = addMarker(intact, 9 * scale, scale * 0.7f, art::palette::kCherry);

    // The handler shares an object with the trigger whose contacts it acts on. At scale 1.25 the
    // radius is 93.75 units.
    BulletHandler& gunner = addSensor(intact, kGunRange * scale).add<BulletHandler>();
    gunner._enemy = enemy;
    gunner.turret = rig.turret;
    gunner.barrel = rig.barrel;
    gunner.muzzle = rig.muzzle;
    gunner.muzzleFire = addMuzzleFire(rig.muzzle, weapon.tracerWidth * 3, weapon.shotsPerMinute);
    gunner.bullet = shot(weapon, scale);
}

Template rocket(float scale) {
    return {"Rocket", [scale](Object& root) {
                root.setLayer(layers::kProjectiles);
                art::missileTrail(1.4f * scale).build(root);
                kit::Projectile& flight = root.add<kit::Projectile>();
                // Speed equals top speed, so the rocket has no slower start: 56.25 units a second
                // at scale 1.25.
                flight.speed = flight.topSpeed = 45 * scale;
                flight.damage = 0.5f;
                flight.impactEffect = art::explosion(6 * scale);
            }};
}

} // namespace

// The layer does the filtering, so it depends on separateLayers having been called for the scene.
// The caller adds the component that reacts.
Object& addSensor(Object& parent, float range) {
    Object& sensor = parent.create("Range").setLayer(layers::kMonsterSensors);
    sensor.add<Collider>(Shape::sphere(range)).setTrigger(true);
    return sensor;
}

// The points are local and run backwards from the shot's centre, so the streak trails behind and
// turns with the shot.
void addTracer(Object& shot, float length, float width) {
    Line& tracer = shot.add<Line>();
    tracer.worldSpace = false;
    tracer.points = {kZero, -kForward * length};
    tracer.width = width;
    tracer.taper = 0.2f;
    tracer.startColor = art::palette::kLamplight;
    tracer.endColor = art::palette::kFlame.withAlpha(0.2f);
}

// The flash builder has to put its Particles on the object it is given, as the result of the
// lookup is used unchecked. Each emitter then repeats at shots per second: 45 a minute gives 0.75.
// The cast matters, since 45 / 60 in whole numbers is 0.
Object& addMuzzleFire(Object& muzzle, float size, int shotsPerMinute) {
    Object& fire = muzzle.create("MuzzleFire");
    art::muzzleFlash(size, art::Afterwards::Stay).build(fire);
    Particles& flash = *fire.get<Particles>();
    flash.duration = 0;
    for (Emitter& emitter : flash.emitters) emitter.rate = float(shotsPerMinute) / 60;
    fire.setActive(false);
    return fire;
}

Object& addGun(Object& parent, art::Armour armour, Pose localPose, float scale) {
    Object& root = parent.create(art::armourArt(armour).name).setLocalPose(localPose);
    buildGun(root, armour, scale);
    return root;
}

Object& addTankSpawner(Object& parent, Pose localPose, float scale) {
    Object& spawner = parent.create("TankSpawner").setLocalPose(localPose);
    spawner.tag = tags::kTankSpawner;
    // A template is handed a root that already exists, so this calls buildGun rather than addGun,
    // which would create another. The dust gets a child of its own, apart from the tank's parts.
    spawner.add<SpawnAfter>().tank = {"WaveTank", [scale](Object& root) {
                                          buildGun(root, art::Armour::HeavyTank, scale);
                                          art::dustBurst(14 * scale).build(root.create("Arrival"));
                                      }};
    return spawner;
}

Object& addHelicopter(Object& parent, Pose localPose, float scale) {
    Object& root = parent.create("Helicopter").setLocalPose(localPose).setLayer(layers::kAircraft);
    Object& intact = root.create("Intact");
    const art::AircraftRig rig = art::placeAircraft(intact, art::Aircraft::Gunship, {}, scale * kMachineEnlargement);
    makeProp(root, intact, rig.art, tags::kHeli, Stuff::Munitions, scale * kMachineEnlargement);
    intact.add<LookPlayer>();
    sounds::addLoop(intact, sounds::kRotor, 0.35f, kEarshot * scale * 0.6f);

    kit::Launcher& launcher = intact.create("Launcher", kForward * 4.0f * scale).add<kit::Launcher>();
    launcher.projectile = rocket(scale);
    // The owner is the root, which makeProp was given along with the helicopter tag.
    // exposeToHelicopters looks for that tag on a blow's attacker.
    launcher.owner = root;
    launcher.sound = sounds::kRocket;
    launcher.volume = 0.5f;

    Heliai_Shoot& gunner = intact.add<Heliai_Shoot>();
    gunner.launcher = launcher;
    gunner.fireRate = 0.5f;
    return root;
}

void exposeToHelicopters(Player_Controller& monster, float share) {
    monster.object().add<kit::DamageReceiver>().struck.subscribe(monster, [&monster, share](const kit::Blow& blow) {
        if (blow.attacker && blow.attacker->hasTag(tags::kHeli)) monster.DamageEffect(blow.damage * share);
    });
}

} // namespace brontar::smash
