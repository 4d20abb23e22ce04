// Draws the models of one picture: their shadows, then the solid ones, then those that are seen through.
#pragma once

#include "platform/render/passes/Geometry.h"
#include "platform/render/passes/SurfaceShaders.h"

namespace brontar {

class ModelPass {
public:
    /// Chooses the models and draws the shadow map, which leaves another framebuffer bound.
    void begin(Stage& stage, const View& view);
    void drawSolid(const View& view) { draw(batches_.solid, view); }
    void drawBlended(const View& view) { draw(batches_.blended, view); }

private:
    void bindShadowMap(int size);
    void drawShadows(const View& view);
    void draw(const std::vector<Batch>& batches, const View& view);
    void setScene(Program& program, const Material& material, const View& view) const;
    void setMaterial(Program& program, const Material& material, unsigned features, const View& view) const;

    DrawList list_;
    Geometry geometry_;
    Batches batches_;
    SurfaceShaders shaders_;
    std::optional<ShadowVolume> shadows_;
    GLuint shadowMap_ = 0, shadowFramebuffer_ = 0;
    int shadowMapSize_ = 0;
};

} // namespace brontar
