/*
 * Builds the figures that shoot at the player: the police officer, the armed enemy and the giant
 * robot. Each builder calls addWalker for the body, agent, figure, animator and capsule, then
 * hands these to a mind, along with the gun that arm puts in the hand. The officer starts with his
 * working parts switched off and known to PoliceManKickStart. An enemy connects his death to the
 * hub and the police manager while he is being built, so they hear of it only if they exist by
 * then.
 */
#include "content/scenes/openworld/police/Fighters.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/People.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/smash/Enemies.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/combat/Damage.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/combat/EnemyAI.h"
#include "openworld/combat/EnemyHealth.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManKickStart.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/police/WantedCaller.h"
#include "platform/audio/Audio.h"
#include "platform/kit/Launcher.h"
#include "platform/kit/Projectile.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

/// They fire slowly, scatter and pause to reload, and their shots can be seen and sidestepped.
struct Gun {
    art::HandWeapon model;
    /// Of the hero's 100 hit points.
    float damage;
    float secondsBetweenShots;
    int clipSize;
    float reloadSeconds, spreadDegrees;
    // A constexpr Gun can hold this reference only to a clip with static storage, so a clip made
    // on the spot cannot go here.
    const SoundClip& sound;
};
// A full clip that lands costs the hero 3 * 2 = 6 points from the pistol, 4 * 1 = 4 from the rifle
// and 3 * 10 = 30 from the robot's cannon. Weigh a change of damage together with the clip size
// and the reload.
constexpr Gun kPistol{art::HandWeapon::Pistol, 2, 1.1f, 3, 3.5f, 6, sounds::kPistol};
constexpr Gun kRifle{art::HandWeapon::Rifle, 1, 0.4f, 4, 3, 6, sounds::kRifle};
constexpr Gun kRobotCannon{art::HandWeapon::RocketLauncher, 10, 0.9f, 3, 3, 3, sounds::kLaser};
/// Metres a second.
constexpr float kShotSpeed = 45;

constexpr float kOfficerPoints = 20, kEnemyPoints = 15, kRobotPoints = 100;
constexpr float kRobotScale = 11;
// Red goes above 1, so a struck figure flares up instead of only losing its other colours. White
// is the resting tint.
constexpr Color kHurtTint{3, 0.9f, 0.8f, 1};
constexpr float kHurtSeconds = 0.12f;

Template shotOf(const Gun& gun, float scale) {
    return {"HostileShot", [&gun, scale](Object& root) {
                root.setLayer(layers::kProjectiles);
                kit::Projectile& flight = root.add<kit::Projectile>();
                // Both speeds are the same, so the shot has no higher speed to build up to.
                flight.speed = flight.topSpeed = kShotSpeed;
                flight.radius = 0.05f * scale;
                flight.damage = gun.damage;
                flight.impactEffect = scale > 1 ? art::explosion(0.5f * scale) : art::bulletImpact(0.5f);
                // The damage stands both in the projectile and here, where it is a whole number.
                // The cast drops a fraction, so a gun with 0.5 would carry 0 here.
                root.add<Damage>().DamageBase::Damage = int(gun.damage);
                smash::addTracer(root, 1.4f * scale, 0.1f * scale);
            }};
}

// Puts the gun in the person's hand and returns its launcher, which belongs to the weapon object.
// The gun must be a lasting constant, because shotOf keeps a reference to it.
kit::Launcher& arm(const art::Person& person, const Gun& gun, float scale = 1) {
    Object& weapon = art::addHandWeapon(*person.hand, gun.model);
    kit::Launcher& launcher = weapon.add<kit::Launcher>();
    launcher.muzzles = {weapon.findChild("Muzzle")};
    launcher.projectile = shotOf(gun, scale);
    launcher.secondsBetweenShots = gun.secondsBetweenShots;
    launcher.clipSize = gun.clipSize;
    launcher.reloadSeconds = gun.reloadSeconds;
    launcher.spreadDegrees = gun.spreadDegrees;
    launcher.flash = art::muzzleFlash(0.45f);
    launcher.sound = gun.sound;
    launcher.volume = 0.5f;
    return launcher;
}

// What addWalker made, for the builder to wire up. The references point at components that the
// root owns, so copy them into the minds and do not keep a Walker beyond the build.
struct Walker {
    art::Person person;
    Animator& animator;
    NavAgent& agent;
    Collider& capsule;
};

/// A trigger stands for his body, so that a car runs him over instead of being stopped dead.
Walker addWalker(Object& root, const char* tag, art::Outfit outfit, int variant, float points, float scale = 1) {
    root.tag = tag;
    root.setLayer(layers::kPeople);
    root.add<WantedCaller>(points);
    Body& body = root.add<Body>();
    body.kinematic = true;
    // Let go after death, he sinks out of sight.
    body.drag = 12;
    NavAgent& agent = root.add<NavAgent>();
    // The agent moves him but does not turn him.
    agent.turnRate = 0;
    const art::Person person = art::buildPerson(root, outfit, variant);
    person.root->setLocalScale(scale);
    Animator& animator = art::animatePerson(root, person);
    // The figure and the capsule take the scale separately, so change both together. For the robot
    // the capsule's radius is 0.45 * 11 = 4.95.
    return {person, animator, agent,
            root.add<Collider>(Shape::standingCapsule(0.45f * scale, art::kPersonHeight * scale)).setTrigger(true)};
}

PoliceManAI& addPoliceMind(Object& root, const Walker& walker) {
    PoliceManAI& mind = root.add<PoliceManAI>();
    mind.navAgent = walker.agent;
    mind.ThisAnim = walker.animator;
    return mind;
}

// Puts the gun away and enters it in both lists, so that one index means the same weapon in each.
// The order of calls sets the index: an officer has the pistol at 0 and the rifle at 1.
void issue(PoliceManAI& officer, kit::Launcher& gun) {
    gun.object().setActive(false);
    officer.WeaponLists.emplace_back(gun.object());
    officer.GunsLists.emplace_back(gun.object());
}

void buildOfficer(Object& root) {
    const int variant = root.world().random().below(art::kOutfitVariants);
    const Walker walker = addWalker(root, tags::kPolice, art::Outfit::Police, variant, kOfficerPoints);
    addMapMarker(root, widgets::Icon::None, art::palette::kCobalt);
    walker.agent.speed = 4;
    walker.agent.stoppingDistance = 5;
    PoliceManAI& mind = addPoliceMind(root, walker);
    for (const Gun* gun : {&kPistol, &kRifle}) issue(mind, arm(walker.person, *gun));

    PoliceManKickStart& exit = root.add<PoliceManKickStart>();
    exit.Anim = walker.animator;
    exit.navAgent = walker.agent;
    exit.PolicManAi = mind;
    exit.Cap = walker.capsule;
    exit.dam = root.add<DamageManager>();
    // These are the four parts that the kick start holds, and they stay off while he gets out of
    // the car. The list's type is spelled out because the pointers are of different types and
    // could not be deduced from the braces.
    for (Component* waiting : std::initializer_list<Component*>{&walker.agent, &mind, &walker.capsule, &*exit.dam})
        waiting->setEnabled(false);
}

void buildEnemy(Object& root, int variant) {
    const Walker walker = addWalker(root, tags::kEnemy, art::Outfit::Enemy, variant, kEnemyPoints);
    addMapMarker(root, widgets::Icon::None, art::palette::kCherry);
    walker.agent.speed = 4.2f;
    art::dustBurst(3).build(root.create("Arrival"));
    // The name must match the dying state in the graph that animatePerson sets up, or he falls
    // without a sound.
    walker.animator.stateEntered.subscribe(root, [&root](const std::string& state) {
        if (state == "Die") root.world().use<Audio>().playAt(sounds::kYelp, root.position());
    });

    EnemyAI& mind = root.add<EnemyAI>();
    mind.health = root.add<EnemyHealth>();
    mind.health->health = 60;
    mind.animator = walker.animator;
    mind.navAgent = walker.agent;
    // Even variants carry the pistol and odd ones the rifle. Unlike an officer's guns, this one is
    // left active in his hand.
    mind.gun = arm(walker.person, variant % 2 == 0 ? kPistol : kRifle);
    // The model is copied into both lambdas because the walker is gone once the build returns. The
    // delayed reset runs on the mind itself.
    mind.struck.subscribe(mind, [&mind, model = walker.person.model](const kit::Blow&) {
        model->tint = kHurtTint;
        mind.callAfter(kHurtSeconds, [model] { model->tint = kWhite; });
    });
    // Variants 0 to 3 wait 2.5, 2.9, 3.3 and 3.7 seconds, so a mixed group does not react all at
    // once.
    mind.reactionSeconds = 2.5f + 0.4f * float(variant);
    // The caller was added by addWalker, so this has to come after it.
    mind.onDeath.add(action<&WantedCaller::CallWanted>(root.get<WantedCaller>()));
    // Either manager may be absent, and then the death is simply not reported to it.
    if (const auto& hub = MainControllerOpenWorld::instance)
        mind.onDeath.add(action<&MainControllerOpenWorld::Ai_Death>(hub));
    if (const auto& police = PoliceManager::instance)
        mind.onDeath.add(action<&PoliceManager::IncreaseKillCount>(police));
}

/// In the space of a standing figure.
MeshPtr modelRobotArmour() {
    using namespace art::palette;
    MeshBuilder b;
    // The front is towards positive z. The chest is 0.36 deep, so its face lies at 0.18, where the
    // plate is centred; the plate's own face is at 0.2, where the badge begins.
    b.color(kNavy).bevelledBox({0, 1.28f, 0}, {0.5f, 0.42f, 0.36f}, 0.07f);
    b.color(kSnow).box({0, 1.3f, 0.18f}, {0.3f, 0.22f, 0.04f});
    b.color(kGold).cone({0, 1.3f, 0.2f}, {0, 1.3f, 0.24f}, 0.085f, 5);
    b.color(kGunmetal).box({0, 1.3f, -0.25f}, {0.36f, 0.4f, 0.18f});
    // One pass for each shoulder: side mirrors x, and the lamp is red at negative x and blue at
    // positive x.
    for (const auto& [side, lamp] : {std::pair(-1.0f, kCherry), {1.0f, kCobalt}}) {
        b.color(kSnow).bevelledBox({0.32f * side, 1.45f, 0}, {0.26f, 0.2f, 0.32f}, 0.06f);
        b.color(lamp).box({0.33f * side, 1.58f, 0}, {0.14f, 0.08f, 0.14f});
        b.color(kSteel).cylinder({0.12f * side, 1.4f, -0.3f}, {0.12f * side, 1.72f, -0.3f}, 0.045f, 6);
    }
    return b.build();
}

void addRobotArmour(const art::Person& robot) {
    static const MeshPtr mesh = modelRobotArmour();
    // The mesh is modelled in the standing figure's space, so the armour is first placed under the
    // figure's root. Only then is it hung on the chest, to move with it.
    Object& armour = robot.root->create("Armour");
    armour.add<Model>(mesh);
    addFlashingLights(armour.create("Lights", {0, 1.48f, 0}).setLocalScale(0.85f), 0.55f);
    armour.setParent(robot.chest.get());
}

} // namespace

Template policeOfficer() { return {"PoliceMan", buildOfficer}; }

Template armedEnemy(int variant) {
    return {"Enemy", [variant](Object& root) { buildEnemy(root, variant); }};
}

void buildPoliceRobot(Object& root) {
    const Walker walker = addWalker(root, tags::kPolice, art::Outfit::Robot, 0, kRobotPoints, kRobotScale);
    addRobotArmour(walker.person);
    // addWalker made the capsule a trigger; the robot is solid, so cars do not pass through him.
    walker.capsule.setTrigger(false);
    walker.animator.poseDistance = 0;
    walker.agent.speed = 13;
    // He plans his way as if he were as narrow as a car, far less than his capsule's 4.95, in
    // order to share the cars' map.
    walker.agent.radius = kStreetRadius;
    walker.agent.offRoadCost = 4;
    walker.agent.stoppingDistance = 32;
    PoliceManAI& mind = addPoliceMind(root, walker);
    mind.diesAtATouch = false;
    // This lies well beyond the stopping distance of 32, so he has the target in range before he
    // halts.
    mind.firingRange = 75;
    issue(mind, arm(walker.person, kRobotCannon, kRobotScale));

    DamageManager& armour = root.add<DamageManager>();
    armour.HP = 600;
    armour.Effect = art::explosion(3 * kRobotScale);
}

} // namespace brontar::openworld
