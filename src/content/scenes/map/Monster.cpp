/*
 * Puts together the player's monster from art, colliders, controls and combat, and sets a camera
 * behind it. addMonster makes an object for each monster under one selector, then hands the chosen
 * one to bringToLife. There the order matters: the art comes first because its root drives the
 * Animator, and the combat component comes before the flame, pickups and flair that are tied to
 * it. splashIn looks up the flair made on that path, so it must be given a monster that has been
 * brought to life. addCamera needs nothing but an object to follow.
 */
#include "content/scenes/map/Monster.h"

#include "content/art/Effects.h"
#include "content/art/MonsterFlair.h"
#include "content/art/Palette.h"
#include "content/art/Pickups.h"
#include "content/scenes/map/Scale.h"
#include "content/scenes/smash/FollowCamera.h"
#include "frame/Layers.h"
#include "maplevels/GamesManager.h"
#include "maplevels/monster/BonusCollectors.h"
#include "maplevels/monster/Emissions.h"
#include "maplevels/monster/FireBreaths.h"
#include "maplevels/monster/MonsterSelectors.h"
#include "maplevels/monster/PlayerCharactersControl.h"
#include "maplevels/monster/PlayerCombats.h"
#include "maplevels/monster/PlayerUserControls.h"
#include "maplevels/monster/Tags.h"
#include "maplevels/monster/TurboLasers.h"
#include "maplevels/sound/SoundsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Scenes.h"
#include "smash/citysmash/SmoothsFollow.h"

namespace brontar::maplevels {
namespace {

namespace palette = art::palette;

constexpr float kGirth = 0.5f;
// Width, height and reach. The reach also goes to the flair, so the flame that is seen and the box
// that burns change together.
constexpr Vec3 kFlameSize{2.6f, 3, 5.5f};
/// The harbour's water comes this far up the monster, in heights: over its knees.
constexpr float kWadingDepth = 0.2f;

/// Has the monster celebrate while the level waits to show its result.
class Triumph : public Component {
public:
    // Copied every frame instead of set once, so the celebration also ends when the flag falls. It
    // needs an Animator on the same object, and the games manager in place by the first frame.
    void onFrame() override {
        object().get<Animator>()->setBool("levelcomplete", Quaddle::GamesManager::gm->pauseMode);
    }
};

// Nothing is built here: the result pairs a name with a recipe that is run for each copy. The look
// and size are captured by value because the recipe outlives this call. The trigger keeps its
// radius of 0.3 whatever size the picture has.
template <class Collector>
Template pickup(std::string name, art::Pickup look, float size) {
    return {std::move(name), [look, size](Object& root) {
                root.setLayer(layers::kMonsterSensors);
                art::placePickup(root, look, {}, size);
                root.add<Collider>(Shape::sphere(0.3f)).setTrigger(true);
                root.add<Collector>();
            }};
}

void addBulk(Object& monster) {
    monster.setLayer(layers::kMonster).tag = kMonsterTag;
    monster.add<Collider>(Shape::standingCapsule(kGirth, kMonsterHeight)).setFriction(0);
    Body& body = monster.add<Body>(1000);
    // Held at its height, so that it treads on cars instead of riding up on them; and nothing sets it sliding.
    body.frozenPosition.y = true;
    // The height is frozen, so gravity would have nothing to do.
    body.useGravity = false;
    body.drag = 50;

    // A second capsule of the same shape, on a layer and tag of its own, so that contacts with
    // trees can be told from those of the body. As a child it goes wherever the monster goes.
    Object& feller = monster.create("TreeFeller").setLayer(layers::kTreeFeller);
    feller.tag = kTreeFellerTag;
    feller.add<Collider>(Shape::standingCapsule(kGirth, kMonsterHeight));
}

FireBreaths& addFlame(PlayerCollidersScripts& combat) {
    Object& flame = combat.object().create("Flame").setLayer(layers::kDefault);
    flame.setActive(false);
    // The centre is moved by half the height and half the length, so the box starts at the
    // monster's feet and reaches forward: 0 to 3 upwards and 0 to 5.5 ahead.
    flame.add<Collider>(Shape::box(kFlameSize, {0, kFlameSize.y / 2, kFlameSize.z / 2})).setTrigger(true);
    auto& breath = flame.add<FireBreaths>();
    breath.playerColliderScript = combat;
    return breath;
}

void buildLaserShot(Object& root) {
    root.add<Collider>(Shape::sphere(0.12f)).setTrigger(true);
    root.add<LaserShotMovers>().explosion = art::bulletImpact(0.9f);
    Line& beam = root.add<Line>();
    // The points are local to the shot, so the streak of 0.9 behind it moves and turns with it.
    beam.worldSpace = false;
    beam.points = {kZero, -kForward * 0.9f};
    beam.width = 0.22f;
    beam.sprite = Sprite::Beam;
    beam.startColor = beam.endColor = palette::kCherry;
}

// The mesh is static: it is built at the first call and shared by later ones. The art must provide
// a back for the turret to stand on.
void addLaserTurret(Object& monster, const art::Monster& body) {
    static const MeshPtr gun = MeshBuilder()
                                   .color(palette::kSteel)
                                   .sphere(kZero, 0.17f, 8)
                                   .color(palette::kGunmetal)
                                   .cylinder(kZero, kForward * 0.45f, 0.05f, 6)
                                   .color(palette::kCherry)
                                   .glow(1)
                                   .sphere(kForward * 0.45f, 0.07f, 6)
                                   .build();
    Object& turret = monster.create("LaserTurret").setPosition(body.back->position() + kUp * 0.12f);
    turret.add<Model>(gun);
    turret.add<TurboLasers>().shot = {"LaserShot", buildLaserShot};
}

// Call this once the Animator is on the monster, for it is fetched and dereferenced here.
void addFlair(PlayerCollidersScripts& combat, const art::Monster& body, Color glow) {
    Object& monster = combat.object();
    monster.add<FirebreathEmissions>().firebreathColor = palette::kFlame;
    monster.add<PlayerRageEmissions>().emissionTexture = body.rageTexture;
    monster.add<Triumph>();

    Animator& animator = *monster.get<Animator>();
    animator.on(art::kFootstepEvent).add(action<&PlayerCollidersScripts::PlayFootstepSounds>(combat));
    // The flair takes the reach in monster heights: 5.5 / 2 = 2.75.
    art::MonsterFlair& flair = art::MonsterFlair::addTo(body, animator, glow, kFlameSize.z / kMonsterHeight);
    // Both questions are asked anew whenever the flair calls them, so the combat component stays
    // the one owner of these states. They hold it by reference, and it must live as long as the
    // flair.
    flair.breathing = [&combat] { return combat.fireBreath->object().activeSelf(); };
    flair.raging = [&combat] { return combat.rageTime > 0; };
    flair.flameLit.subscribe(flair, [] { playSound("FireBreath"); });
}

PlayerCollidersScripts& bringToLife(Object& monster, int index) {
    const art::Monster body = art::buildMonster(monster, index, kMonsterHeight);
    addBulk(monster);
    monster.add<Animator>(art::mapMonsterGraph(index), body.root);
    monster.add<PlayerCombats>();
    monster.add<PlayerUserControls>();
    auto& mover = monster.add<PlayerCharactersControl>();
    mover.m_Speed = 1;
    mover.m_RageSpeed = 5;
    mover.m_MovingTurnSpeed = 560;

    auto& combat = monster.add<PlayerCollidersScripts>();
    // At 0.55 of the height, which is 1.1 units above the feet.
    combat.targetDummy = monster.create("AimPoint", kUp * 0.55f * kMonsterHeight);
    combat.fireBreath = addFlame(combat);
    combat.radiationBonusPrefab = pickup<BonusCollectors>("Radiation", art::Pickup::Radiation, 0.28f);
    combat.rageBonusPrefab = pickup<RageBonusCollectorss>("RageCharge", art::Pickup::Rage, 0.5f);
    combat.fireBreathBonusPrefab = pickup<FirebreathBonussCollectors>("FireCharge", art::Pickup::Fire, 0.5f);
    addFlair(combat, body, art::monsterProfile(index).glow);
    if (index == kLaserMonster) addLaserTurret(monster, body);
    return combat;
}

} // namespace

PlayerCollidersScripts& addMonster(Scene& scene, Pose start) {
    Object& monsters = scene.create("Monsters");
    const int chosen = chosenMonster(monsters.add<MonsterSelectors>().prefs());
    // Children are made in index order, which is what lets child(chosen) find the right one.
    // Nothing else may be created under this object before them.
    for (int index = 0; index < kMonsterCount; ++index) monsters.create(art::monsterProfile(index).name).setPose(start);
    // The choice cannot change during a level, so only the chosen one is given a body.
    PlayerCollidersScripts& combat = bringToLife(monsters.child(chosen), chosen);
    // Made in the scene and not under the monster, so that it stays behind when the monster walks
    // off.
    combat.spawnPoint = scene.create("SpawnPoint", start.position);
    return combat;
}

void splashIn(Object& monster, std::vector<Bounds> basins) {
    art::MonsterFlair& flair = *monster.getInChildren<art::MonsterFlair>();
    flair.wadingDepth = kWadingDepth;
    // The basins move into the test, which then owns them, while the monster is held by reference.
    flair.wading = [&monster, basins = std::move(basins)] {
        const Vec3 feet = flat(monster.position());
        // Clamping leaves a point inside the box as it was and moves one outside to the edge. With
        // a basin from x = 1 to 4, feet at 3 stay at 3 and are wet, while feet at 5 become 4 and
        // are dry. The edge itself counts as wet, height is ignored, and with no basins the answer
        // is false.
        return std::ranges::any_of(
            basins, [feet](const Bounds& basin) { return flat(glm::clamp(feet, basin.low, basin.high)) == feet; });
    };
}

void addCamera(Scene& scene, Object& monster, float reach) {
    // The monster runs the way that the root of the camera's hierarchy looks.
    Object& rig = scene.create("CameraRig");
    SmoothsFollow& follow = smash::trail(rig, monster, kMonsterHeight);
    // Set after trail, so that these values stand: 4.6 units of distance and 2.5 of height for a
    // monster of 2.
    follow.distance = 2.3f * kMonsterHeight;
    follow.height = 1.25f * kMonsterHeight;
    follow.rotationDamping = 6.5f;
    smash::addMainCamera(rig, monster, kMonsterHeight, reach);
}

} // namespace brontar::maplevels
