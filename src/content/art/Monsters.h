// The seven monsters: their bodies, and the graphs that animate them in each mode.
//     const Monster body = buildMonster(player, index, 30);
//     player.add<Animator>(smashMonsterGraph(index), body.root).on(kFootstepEvent).add(...);
// Their steps follow the speed at which they are really carried along, at whatever size, so feet do not slide.
#pragma once

#include "frame/SharedKeys.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/render/Model.h"

namespace brontar::art {

struct MonsterProfile {
    const char* name;
    /// A few words for under its name.
    const char* epithet;
    Color hide;
    /// Of its eyes, its markings and its rage.
    Color glow;
};
/// Here and below, an index out of range throws.
const MonsterProfile& monsterProfile(int index);

struct Monster {
    /// The rig for its animator. It is scaled to the monster's height, so below it that height is one unit.
    Ref<Object> root;
    /// These follow the animation, and face z at rest. `back` is a level spot for something to be mounted on.
    Ref<Object> head, mouth, chest, back, leftHand, rightHand;
    /// It has a material of its own, whose veins light up when `emissive` is set.
    Ref<SkinnedModel> model;
    /// A scorched hide, to take the place of the material's texture during rage.
    TexturePtr rageTexture;
};
/// A new child of `parent`, with its feet at the origin and facing z. The trunk is about half as wide as it is high,
/// and blows land about half its height ahead. In the fire pose the mouth points straight ahead.
Monster buildMonster(Object& parent, int index, float height);

// The clips' events.
inline constexpr const char* kFootstepEvent = "Footstep";
inline constexpr const char* kRoarEvent = "Roar";
inline constexpr const char* kChestBeatEvent = "ChestBeat";
/// Around the fast part of every attack.
inline constexpr const char* kSwingStartEvent = "SwingStart";
inline constexpr const char* kSwingEndEvent = "SwingEnd";
/// When the flame of the fire pose is spent, just before the state ends.
inline constexpr const char* kBreathEndEvent = "BreathEnd";

// Every graph has the states "Idle", "WalkStart", "WalkLoop", "UltimateRunLoop", "Attack1" to "Attack4" (two high, two
// low), "Roar", "Victory" and "Death". "Roar" may be played by name at any time, and leads back to "Idle".

/// For city smash, the runner and the open world. It reads "Forward", "Attacking", "AttackNum", "RageTime", "FireTime"
/// (for the state "FirePlay", which lasts 2.5 s), "Noise" (dead), and the runner's "Blend" and "levelcomplete".
/// Blows land 0.95 s into the high attacks and 0.45 s into the low ones.
GraphPtr smashMonsterGraph(int index);
/// For the monster map. It reads "Forward", "IsAttacking", "AttackType", "RageTime", "FireBreathTime" (for the state
/// "FireBreath", which lasts 4 s), and also "Noise" and "levelcomplete". Blows land after 0.26 s and 0.46 s.
GraphPtr mapMonsterGraph(int index);
/// For menus, cut scenes and the rival: it needs no parameters, walks when it is moved, and roars now and then while
/// it stands. "Victory" and "Death" last until something else is played.
GraphPtr showMonsterGraph(int index);

} // namespace brontar::art
