/*
 * Assembles the playable monster: the body of the chosen character, its collider and physics body,
 * the controller with its fire and death explosion, and the SelectPlayer that holds the links and
 * figures for each character. The choice is read first, since the art and the effects depend on
 * it. Effects come last, because they need both the finished controller and the art.
 */
#include "content/scenes/smash/Monster.h"

#include "content/art/Effects.h"
#include "content/art/Pickups.h"
#include "content/scenes/smash/MonsterEffects.h"
#include "content/scenes/smash/Wreckage.h"
#include "frame/Layers.h"
#include "frame/SharedKeys.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/MovetoPlayer.h"
#include "smash/monster/FireAbility.h"
#include "smash/monster/Footing.h"
#include "smash/monster/PlayerAnim.h"
#include "smash/monster/PlayerUserInput.h"
#include "smash/monster/Tags.h"
#include "smash/selection/CharacterStats.h"
#include "smash/selection/SelectPlayer.h"

namespace brontar::smash {
namespace {

/// In heights, by character: the dearer ones burn further.
constexpr std::array<float, kMonsterCount> kFireReach{1.7f, 1.85f, 2.0f, 2.15f, 2.15f, 2.4f, 2.4f};

// For a height of 10 the capsule has a radius of 2.2 and its lowest point is 0.1 above the pivot,
// so it just clears the ground. Without friction it slides along walls instead of catching on
// them.
void addBulk(Object& monster, float height) {
    // It stands ahead of the pivot, so that turning away from a boundary wall ends the contact that has stopped it.
    monster.add<Collider>(Shape::capsule(0.22f * height, height, Vec3{0, 0.51f, 0.12f} * height)).setFriction(0);
    Body& body = monster.add<Body>(1000);
    // Held at its height, so that it treads on cars instead of riding up on them.
    body.frozenPosition.y = true;
    // Collisions cannot tip or spin it; turning is left to code. Gravity would have nothing to do
    // with the height held.
    body.frozenRotation = kAllAxes;
    body.useGravity = false;
}

// The box starts 0.2 heights ahead of the pivot and rests on its level. With a height of 10 and a
// reach of 2.4 it is 6 wide and 7 high, and runs from 2 to 26 ahead. It is a trigger, so it pushes
// nothing, and the object starts switched off.
FireAbility& addFire(Player_Controller& controller, float reach, float height) {
    Object& fire = controller.object().create("Fire");
    fire.setActive(false);
    const Vec3 size = Vec3{0.6f, 0.7f, reach} * height;
    fire.add<Collider>(Shape::box(size, {0, size.y / 2, size.z / 2 + 0.2f * height})).setTrigger(true);
    FireAbility& ability = fire.add<FireAbility>();
    ability.PlayerControl = controller;
    return ability;
}

Template radiationPickup(float height) {
    return {"Radiation", [height](Object& root) {
                root.setLayer(layers::kMonsterSensors);
                art::placePickup(root, art::Pickup::Radiation, {}, 0.11f * height);
                // Much wider than the art, so the monster need only come near: a radius of 4 for a
                // height of 10.
                root.add<Collider>(Shape::sphere(0.4f * height)).setTrigger(true);
                root.add<MovetoPlayer>();
            }};
}

Player_Controller& addController(Object& monster, float height) {
    Player_Controller& controller = monster.add<Player_Controller>();
    controller.GroundLayer = layerMask(layers::kGround);
    controller.m_GroundCheckDistance = 0.5f;
    controller.m_MovingTurnSpeed = 140;
    controller.m_StationaryTurnSpeed = 110;
    controller.m_RageSpeed = 36;
    controller.targetDummy.assign(kMonsterCount, monster.create("AimPoint", kUp * 0.6f * height));
    controller.RadiationBonus = radiationPickup(height);
    // Uses the last and longest reach whichever character is chosen. The reaches by character go
    // to the abilities made in addMonster.
    controller.fireBreath = addFire(controller, kFireReach.back(), height);
    controller.fireBreath->object().setLocalEuler({0, -FireAbility::kRefreshYaw, 0});

    Object& explosion = monster.create("Explosion", kUp * 0.5f * height);
    explosion.setActive(false);
    // Built ahead and kept switched off. Stay leaves the object in place after the effect has
    // played.
    art::explosion(1.2f * height, art::Afterwards::Stay).build(explosion);
    explosion.add<Crash>(1.0f, "Brontar_Death");
    controller.explosion = explosion;
    return controller;
}

/// The choice cannot change during a scene, so only the chosen character is given a body.
art::Monster addCharacters(SelectPlayer& dresser, Object& monster, int chosen, float height) {
    // Each character gets a named object, though most stay empty, so that a character's index fits
    // all three lists.
    for (int index = 0; index < kMonsterCount; ++index)
        dresser.players.emplace_back(monster.create(art::monsterProfile(index).name));
    // The checked at() stops a choice that is out of range here, before the unchecked indexing
    // below.
    art::Monster body = art::buildMonster(*dresser.players.at(std::size_t(chosen)), chosen, height);
    dresser.avatars.resize(kMonsterCount);
    dresser.animatorControllers.resize(kMonsterCount);
    dresser.avatars[std::size_t(chosen)] = body.root;
    dresser.animatorControllers[std::size_t(chosen)] = art::smashMonsterGraph(chosen);
    return body;
}

} // namespace

Monster addMonster(Object& parent, Pose localPose, float height) {
    SelectPlayer& dresser = parent.create("SelectPlayer").add<SelectPlayer>();
    Object& monster = parent.create("Monster").setLocalPose(localPose).setLayer(layers::kMonster);
    monster.tag = tags::kPlayer;
    const int chosen = selectedCharacter(dresser.prefs());
    const art::Monster body = addCharacters(dresser, monster, chosen, height);
    addBulk(monster, height);

    dresser.animator = monster.add<Animator>();
    monster.add<PlayerAnim>();
    monster.add<PlayerUserInput>();
    Player_Controller& controller = addController(monster, height);
    monster.add<Footing>();
    Stance& stance = monster.add<Stance>();
    addMonsterEffects(controller, body, art::monsterProfile(chosen), kFireReach.at(std::size_t(chosen)));

    dresser.controller = controller;
    dresser.speedvalues = {15, 17, 19, 21, 23, 25};
    dresser.healthvalues = {100, 115, 130, 150, 175, 200};
    // One fire per slot, each a child of its own with that character's reach. There must be no
    // more slots than entries in kFireReach, as the index is not checked.
    for (std::size_t i = 0; i < dresser.fireAbilities.size(); ++i)
        dresser.fireAbilities[i] = addFire(controller, kFireReach[i], height);
    return {controller, stance, body};
}

} // namespace brontar::smash
