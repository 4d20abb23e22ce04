// People: one figure, 1.8 m tall, in many outfits, with the graph that animates it and the things it carries.
//     const Person officer = buildPerson(object, Outfit::Police);
//     animatePerson(object, officer).play("GettingOutOfVehicle");
//     addHandWeapon(*officer.hand, HandWeapon::Rifle);
// All of them share one material, so a crowd is one draw call.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/Model.h"

namespace brontar::art {

inline constexpr float kPersonHeight = 1.8f;

enum class Outfit { Hero, Pedestrian, Police, Enemy, Robot };
/// Variants repeat after this many.
inline constexpr int kOutfitVariants = 12;

struct Person {
    /// The rig for its animator.
    Ref<Object> root;
    /// These follow the animation. While it aims, `hand` faces the way it shoots.
    Ref<Object> head, chest, hand;
    Ref<SkinnedModel> model;
};
/// A new child of `parent`, with its feet at the origin and facing z.
Person buildPerson(Object& parent, Outfit outfit, int variant = 0);

/// Layer 0 starts in "Move", which stands, walks or runs as fast as the person is really carried along. From there:
///   - "Panic" while the bool "panic" is set;
///   - "Jump" on the trigger "jump", and "Fall" while the bool "airborne" is set;
///   - "GettingOutOfVehicle" (2.2 s, from a seat to its right), played by name, leads back by itself;
///   - "Sit" (hips 0.5 m up), "SkyDive" and "Parachute", played by name, last until "Move" or "Fall" is played.
/// The bool "dead" or the trigger "Hit" leads to "Die", which lasts until another state is played.
/// Layer 1 has the upper body: "Free"; "rifle idle", which aims any weapon while the bool "aiming" is set, "aimPitch"
/// degrees down; "Carry" while only "armed" is set; "Punch" on the trigger "punch"; and "Recoil" on "shoot".
GraphPtr personGraph();
inline constexpr const char* kPersonStepEvent = "Footstep";
inline constexpr const char* kPunchEvent = "Punch";
/// Gives `owner` an animator with that graph, which stops posing the person when it is too far away to tell.
Animator& animatePerson(Object& owner, const Person& person);

enum class HandWeapon { Pistol, Rifle, Shotgun, RocketLauncher };
/// With the grip at the origin, pointing along z.
MeshPtr handWeaponMesh(HandWeapon kind);
/// A new child of `hand`, which has a child "Muzzle".
Object& addHandWeapon(Object& hand, HandWeapon kind);

/// A new child of a person's root: an open canopy whose lines meet the hands of the "Parachute" state.
Object& addParachute(Object& root, Color color = rgb(0xF98A2B));

} // namespace brontar::art
