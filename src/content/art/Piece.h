// What all the world's art has in common. It is modelled in metres, standing on its origin and facing z, made once in a
// process, and placed at any scale. It is only for the eye: scenes add the colliders and the rules.
//     Object& oak = place(parent, treeArt(Tree::Oak), {spot}, 2.0f);
#pragma once

#include "platform/render/Model.h"

namespace brontar::art {

struct Piece {
    std::string name;
    MeshPtr mesh;
    /// Of the box to collide with, which stands on the origin. Aerials, awnings and the like may reach out of it.
    Vec3 size = kZero;
    /// The colour it is known by: for dust, splinters and map marks.
    Color color = kWhite;
    /// Chunks in its own colours, each about 1 m across around its origin. Never empty.
    std::vector<MeshPtr> debris;

    /// A cheaper mesh, if any, for beyond `farFrom` metres. Nothing is drawn beyond `drawDistance`, unless that is 0.
    MeshPtr farMesh;
    float farFrom = 0;
    float drawDistance = 0;
};

/// What every piece, and its debris, is drawn with. The whole process shares it: change a copy, never this.
const MaterialPtr& cityMaterial();

/// Shows the piece on an object. Scale the object first, since the drawing distances follow its scale.
Model& addModel(Object& object, const Piece& piece, const MaterialPtr& material = cityMaterial());
/// A new child that shows the piece and bears its name.
Object& place(Object& parent, const Piece& piece, Pose localPose = {}, float scale = 1);

/// The piece burnt out and crumpled.
const Piece& wreckOf(const Piece& piece);

} // namespace brontar::art
