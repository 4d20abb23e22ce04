// What a level's monster can wreck, complete with colliders, rules, debris and effects.
#pragma once

#include "content/art/Buildings.h"
#include "maplevels/monster/UtilityControllers.h"

namespace brontar::maplevels {

/// Takes one blow for a house and up to three for a tower.
void addBuilding(Object& parent, const art::BuildingArt& art, Pose pose);
/// How it breaks and what it sounds like follow from its type.
UtilityControllers& addUtility(Object& parent, const art::Piece& piece, LevelTasksTypes type, Pose pose, float scale);
/// The same for a `root` whose child `intact` already shows the piece at that scale.
UtilityControllers& makeUtility(Object& root, Object& intact, const art::Piece& piece, LevelTasksTypes type,
                                float scale);
/// A tree or a lamp, which topples.
void addTree(Object& parent, const art::Piece& piece, Pose pose);

} // namespace brontar::maplevels
