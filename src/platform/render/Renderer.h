// Draws the 3D picture: every live camera's view of the models, particles and lines.
#pragma once

#include "platform/scene/System.h"

#include <memory>

namespace brontar {

class Stage;
struct Look;
class World;

/// Requests: what the machine cannot do, or a software rasteriser cannot afford, falls back.
struct Quality {
    enum class Shadows { Off, Hard, Soft };
    enum class Anisotropy { Off, On, Forced };

    /// 1 to 4. Lower levels bring the far meshes nearer, thin the particles and coarsen the shadows.
    int level = 4;
    /// How many of each texture's finest mipmap levels are left out.
    int textureMipLimit = 0;
    /// Samples a pixel; 0 for none.
    int antiAliasing = 4;
    /// For still pictures, where the time it takes does not matter.
    bool antiAliasingInSoftware = false;
    Shadows shadows = Shadows::Soft;
    Anisotropy anisotropy = Anisotropy::On;
};

/// Of the frame drawn last, over all cameras and their shadows.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The part of `triangles` that went into shadow maps.
    int shadowTriangles = 0;
    int models = 0;
    int particles = 0;
};

class Renderer : public System {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    Quality quality;
    const FrameStats& stats() const { return stats_; }
    /// For the render components, which enter and leave it.
    Stage& stage() { return *stage_; }

    void draw() override;

private:
    void drawBackground(const Look& look) const;

    World& world_;
    std::unique_ptr<Stage> stage_;
    FrameStats stats_;
};

} // namespace brontar
