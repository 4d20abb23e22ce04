// Chooses which models a picture and its shadows need, with which mesh, and in what order.
#pragma once

#include "platform/render/Stage.h"
#include "platform/render/passes/View.h"

namespace brontar {

/// The box of the world that the sun's shadow map covers.
struct ShadowVolume {
    /// It moves in whole texels and never turns with the camera, so shadows hold still.
    ShadowVolume(const View& view, int mapSize);

    Mat4 toClip;
    Frustum frustum;
    /// In world units.
    float texel;
};

/// What must be equal for models to share a draw call.
struct DrawState {
    const Material* material = nullptr;
    /// Null for what goes through the vertex pool.
    const Mesh* instanced = nullptr;
    bool shadowed = false, cut = false, fading = false;
    /// Drawn after the rest, most of it is already hidden.
    bool ground = false;

    bool blended() const { return fading || material->blend >= Material::Blend::Transparent; }
    bool operator==(const DrawState&) const = default;
};

struct DrawItem {
    Stage::Entry* entry;
    const Mesh* mesh;
    DrawState state;
    /// Lower is nearer.
    float order;
    /// It moved before each of the last two drawings, and so will likely move again.
    bool restless = false;
};

struct DrawList {
    void collect(Stage& stage, const View& view, const ShadowVolume* shadows);

    /// Each in drawing order, with equal states side by side wherever the order allows.
    std::vector<DrawItem> casters, solid, blended;
};

} // namespace brontar
