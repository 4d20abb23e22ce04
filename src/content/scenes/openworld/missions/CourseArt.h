// The models of the missions: road, arches, bays, windmills and signs. They are only for the eye.
#pragma once

#include "content/scenes/openworld/missions/CoursePlan.h"
#include "platform/render/Model.h"

namespace brontar::openworld {

inline constexpr float kDeckThickness = 0.7f, kRailHeight = 1, kRailThickness = 0.5f;
inline constexpr float kBayWidth = 5.4f, kBayLength = 9;
inline constexpr float kSailLength = 8.5f, kSailWidth = 1.5f;

struct Livery {
    Color road, trim;
};

/// See-through, unlit and seen from both sides.
MaterialPtr lightMaterial(Color color, TexturePtr texture = {});

/// The stretches that lead up to the stations from `first` to before `end`, with their markings, rails and cones.
MeshPtr roadMesh(const CoursePlan& plan, std::size_t first, std::size_t end, Livery livery);
/// Over a road of that width. The finish's is chequered, and so is the line under it.
MeshPtr archMesh(float roadWidth, Color color, bool finish);
/// Painted round the origin, with a sign at its far end.
MeshPtr bayMesh();
/// Two sails about the origin, that turn about z; and the gantry that holds them over the road.
MeshPtr sailsMesh();
MeshPtr gantryMesh(float roadWidth, float hubHeight);
MeshPtr roadblockMesh(float width);
/// The sign of a `MissionMode`, about 3 m across, to be seen from both sides.
MeshPtr emblemMesh(int mode, Color color);

/// A new child: a plump arrow that points along z.
Object& addGuideArrow(Object& parent, Color color);

} // namespace brontar::openworld
