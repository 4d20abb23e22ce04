// Buildings and props that the smash monster can wreck, complete with colliders, rules, debris and effects.
// `scale` is units to a metre of the art; the city levels use `kCityScale`. Their parent should not be scaled.
#pragma once

#include "content/art/Streets.h"
#include "smash/citysmash/Building.h"
#include "smash/citysmash/PropsController.h"

namespace brontar::smash {

/// Suits a monster of `kMonsterHeight`.
inline constexpr float kCityScale = 1.25f;

/// Call once in a scene that uses these builders: debris touches only the ground, and sensors only the monster.
/// The ground has to be on `layers::kGround`, or debris falls through it.
void separateLayers(World& world);

/// The solid ground under a town of that size in x and z, and the walls round it.
void addGroundAndWalls(Object& town, Vec2 townSize, float scale);
/// A place on the road round a block, `fromKerb` units out into it, facing clockwise round the block.
Pose besideBlock(const art::Streets::Block& around, float fromKerb, float altitude, Random& random);

/// Takes one blow for a house and up to three for a tower. A gas station blows up, and has a marker.
Building& addBuilding(Object& parent, art::BuildingKind kind, int variant, Pose localPose, float scale = kCityScale);

/// What a prop is made of, which decides its sound and whether it explodes.
enum class Stuff { Wood, Metal, Car, Munitions };

/// The tag decides what it counts as (smash/monster/Tags.h).
PropsController& addProp(Object& parent, const art::Piece& piece, const char* tag, Stuff stuff, Pose localPose,
                         float scale = kCityScale);
/// Makes a prop of `root`, whose child `intact` already shows the piece at that scale.
PropsController& makeProp(Object& root, Object& intact, const art::Piece& piece, const char* tag, Stuff stuff,
                          float scale);

/// A turning arrow and a shaft of light that point a target out from afar. It starts switched off.
Object& addMarker(Object& parent, float height, float scale, Color color);

} // namespace brontar::smash
