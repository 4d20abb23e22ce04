/*
 * Builds the hero at the drop zone, switched off, and fills in the hub's references to him, his
 * camera and the wind. Body, weapons and parachute are separate components that meet in a Hero, a
 * bundle of references passed on to the sounds and the controls. After that they work through
 * events: the animation triggers footsteps and punches, and the components' own signals trigger
 * sounds, dust and tint. The order in addHero matters, as later steps read what earlier ones set.
 */
#include "content/scenes/openworld/hero/Hero.h"

#include "content/art/Effects.h"
#include "content/scenes/openworld/Ammunition.h"
#include "content/scenes/openworld/Layout.h"
#include "content/sounds/Banks.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/onfoot/SkyDive.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/Fighter.h"
#include "platform/kit/OrbitCamera.h"
#include "platform/kit/Parachute.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace brontar::openworld {
namespace {

constexpr float kMass = 80, kRadius = 0.35f, kHealingRate = 4;
constexpr float kAssistDegrees = 15, kAssistRange = 60;
/// Metres a second.
constexpr float kFallThatRaisesDust = 6;
// Red above 1 brightens the model as well as colouring it.
constexpr Color kHurtTint{3, 0.9f, 0.8f, 1};
constexpr float kHurtSeconds = 0.1f;

kit::Character& addBody(Object& root) {
    kit::Character& character = root.add<kit::Character>();
    root.add<Body>(kMass);
    // The capsule starts at step height and ends at the top of the head, leaving low ledges
    // beneath it. For a person of 1.8 and a step of 0.3 it would be 1.5 tall, centred at 1.05.
    const float height = art::kPersonHeight - character.stepHeight;
    root.add<Collider>(Shape::capsule(kRadius, height, kUp * (character.stepHeight + height / 2))).setFriction(0);
    // His own layer, kPeople, is left out, so he does not count himself as ground.
    character.groundLayers =
        layerMask(layers::kDefault, layers::kGround, layers::kBuildings, layers::kProps, layers::kVehicles);
    character.healingRate = kHealingRate;
    return character;
}

kit::Launcher& addWeapon(Object& hand, art::HandWeapon model) {
    Object& weapon = art::addHandWeapon(hand, model);
    const bool rockets = model == art::HandWeapon::RocketLauncher;
    // There are two base setups, and every weapon but the rocket launcher starts as a machine gun.
    kit::Launcher& launcher = rockets ? addRocketTube(weapon) : addMachineGun(weapon);
    launcher.muzzles = {weapon.findChild("Muzzle")};
    launcher.flash = art::muzzleFlash(rockets ? 1 : 0.5f);
    launcher.assistDegrees = kAssistDegrees;
    launcher.assistRange = kAssistRange;
    if (rockets) launcher.projectile = onFootRocket();
    // Has to come after the base setup, whose projectile, rate and sound it replaces. At 0.32
    // seconds a shot, the pistol fires about three times a second.
    if (model == art::HandWeapon::Pistol) {
        launcher.projectile = bullet(35);
        launcher.secondsBetweenShots = 0.32f;
        launcher.sound = sounds::kPistol;
    }
    return launcher;
}

kit::Fighter& addFighter(Object& root, const art::Person& person, Animator& animator) {
    kit::Fighter& fighter = root.add<kit::Fighter>();
    // Every entry of kHeroWeapons gets an item under its id; the weapon slots look them up with
    // at() and count on finding each one.
    for (const HeroWeapon& weapon : kHeroWeapons) fighter.items[weapon.id] = addWeapon(*person.hand, weapon.model);
    // The punch lands on the animation's event, not on the press of the button, so the hit matches
    // the moving fist.
    animator.on(art::kPunchEvent).add(action<&kit::Fighter::landPunch>(fighter));
    fighter.aboutToAttack.subscribe(fighter, [&animator] { animator.setBool("FlipAnimation", false); });
    return fighter;
}

kit::Parachute& addParachute(Object& root, const art::Person& person) {
    kit::Parachute& parachute = root.add<kit::Parachute>();
    parachute.canopy = art::addParachute(*person.root);
    // The same spot at which addHero creates him.
    parachute.landingSpot = layout::dropZone();
    root.add<ParachuteReports>();
    return parachute;
}

void addSoundsAndEffects(const Hero& hero, const art::Person& person) {
    Object& root = hero.root;
    // One source serves all his sounds, and each handler below keeps a reference to it.
    SoundSource& voice = sounds::addSource(root);
    kit::Character& character = hero.character;
    character.animator->on(art::kPersonStepEvent).add({"Footstep", [&voice](float) {
                                                           voice.playOnce(sounds::kFootstep, 0.5f);
                                                       }});
    character.jumped.subscribe(root, [&voice] { voice.playOnce(sounds::kWhoosh, 0.4f); });
    character.landed.subscribe(root, [&root, &voice](float speed) {
        voice.playOnce(sounds::kFootstep);
        // Strictly above the limit: a landing at exactly 6 makes the footstep but no dust.
        if (speed > kFallThatRaisesDust) root.world().spawn(art::dustBurst(1.4f), root.position());
    });
    // The model is copied into the handler because person is a local of addHero and is gone by the
    // time a blow arrives.
    character.struck.subscribe(root, [&character, model = person.model](const kit::Blow&) {
        model->tint = kHurtTint;
        character.callAfter(kHurtSeconds, [model] { model->tint = kWhite; });
    });
    character.healthChanged.subscribe(root, [&voice](float health) {
        if (health <= 0) voice.playOnce(sounds::kYelp);
    });
    hero.parachute.opening.subscribe(root, [&voice] { voice.playOnce(sounds::kParachute); });
    hero.fighter.rearmed.subscribe(root, [&voice] { voice.playOnce(sounds::kReload, 0.6f); });
    // Binds the fighter itself and not hero, which is another local of addHero. The whoosh is for
    // bare fists; with a weapon in hand this handler stays silent.
    hero.fighter.aboutToAttack.subscribe(root, [&fighter = hero.fighter, &voice] {
        if (!fighter.weapon()) voice.playOnce(sounds::kWhoosh, 0.5f);
    });
    hero.fighter.punchLanded.subscribe(root, [&root, &voice](Vec3 point) {
        voice.playOnce(sounds::kPunch);
        root.world().spawn(art::pickupSparkle(0.9f), point);
    });
}

Object& addCamera(Scene& scene, kit::Character& character) {
    Camera& view = addView(scene, "PlayerCamera");
    // It gives way only to walls and hills, since whatever else stands in front of him is cut away.
    view.subject = character.object();
    view.subjectOffset = kUp * 1.0f;
    view.subjectRadius = 0.9f;
    view.holeWidening = Camera::kCloseFollowWidening;
    Object& eye = view.object();
    kit::OrbitCamera& orbit = eye.add<kit::OrbitCamera>();
    orbit.target = character;
    // Props, vehicles and trees are not listed, so they do not push the camera in.
    orbit.obstacles = layerMask(layers::kGround, layers::kBuildings, layers::kBoundary);
    return eye;
}

} // namespace

void addHero(Handles& handles) {
    MainControllerOpenWorld& hub = handles.hub;
    Object& root = handles.scene.create("OnFootPlayer", layout::dropZone()).setLayer(layers::kPeople);
    root.tag = tags::kPlayer;
    // Off before anything is added, so he is built while inactive and waits for something else to
    // switch him on.
    root.setActive(false);
    const art::Person person = art::buildPerson(root, art::Outfit::Hero);
    kit::Character& character = addBody(root);
    // Set before the fighter is made and the sounds are connected, since both dereference the
    // animator.
    character.animator = art::animatePerson(root, person);
    character.onDeath.add(action<&MainControllerOpenWorld::DeadPerson>(hub));
    const Hero hero{root, character, addFighter(root, person, *character.animator), addParachute(root, person)};
    addSoundsAndEffects(hero, person);

    hub.OnFootPlayer = hub.parachuite = root;
    // Must come before addHeroControls, which takes the orbit camera from hub.PlayerCamera.
    hub.PlayerCamera = addCamera(handles.scene, character);
    hub.WindSound = sounds::addLoop(handles.scene.create("WindSound"), sounds::kWind).object();
    hub.WindSound->setActive(false);
    addHeroControls(handles, hero);
}

} // namespace brontar::openworld
