/*
 * Draws a frame by refreshing the stage, choosing the cameras that are due and drawing each one's
 * view with passes that all renderers share. Within a view, solid models come first, then the sky,
 * then blended models and effects, which have to mix with what lies behind them. Views without a
 * target gather in the screen buffer, which is finished after the last one. While the scene is
 * held back, only a background colour is shown.
 */
#include "platform/render/Renderer.h"

#include "platform/render/passes/EffectPass.h"
#include "platform/render/passes/ModelPass.h"
#include "platform/render/passes/ScreenBuffer.h"
#include "platform/render/passes/SkyPass.h"

namespace brontar {
namespace {

/// Shaders and buffers belong to the process's one context, and serve every world.
struct Passes {
    ScreenBuffer screen;
    ModelPass models;
    SpriteBatch sprites;
};

void clear(std::optional<Color> color) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // `glClear` heeds the depth mask, so one left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// Nothing means that only the depth is cleared, so the camera draws over the picture already
// there.
std::optional<Color> backgroundOf(const Camera& camera, const Look& look) {
    if (camera.background == Camera::Background::Keep) return {};
    return camera.background == Camera::Background::Sky ? look.fogColor.withAlpha(1) : camera.backgroundColor;
}

void drawView(Passes& passes, Stage& stage, const View& view) {
    passes.models.begin(stage, view);
    if (view.camera.target) bindTarget(*view.camera.target);
    else passes.screen.bind();
    glViewport(0, 0, int(view.size.x), int(view.size.y));
    clear(backgroundOf(view.camera, view.look));
    passes.models.drawSolid(view);
    if (view.camera.background == Camera::Background::Sky) drawSky(passes.sprites, view);
    passes.models.drawBlended(view);
    drawEffects(passes.sprites, stage, view);
    handOverInSoftware();
}

/// Those with a target come first, so that the others can show it.
std::vector<Camera*> camerasDue(const Stage& stage) {
    std::vector<Camera*> cameras = stage.cameras;
    std::erase_if(cameras, [&](Camera* camera) {
        // The old flag is returned while the new one is set: a still camera passes once and is
        // left out from then on, until the flag is reset.
        if (camera->still) return std::exchange(camera->stillTaken, true);
        // Drawings count from 1, so a camera with 3 frames a picture is due in drawings 1, 4 and
        // 7.
        return camera->target && (stage.drawing - 1) % std::uint64_t(std::max(camera->framesPerPicture, 1)) != 0;
    });
    std::ranges::stable_sort(cameras, std::less(), [](Camera* each) { return std::pair(!each->target, each->depth); });
    return cameras;
}

} // namespace

void Renderer::drawBackground(const Look& look) const {
    const Camera* first = nullptr;
    // On equal depth the earlier camera wins, as in the stable sort of `camerasDue`.
    for (const Camera* camera : stage_->cameras)
        if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, world_.screen().width(), world_.screen().height());
    clear(first ? backgroundOf(*first, look).value_or(kBlack) : kBlack);
}

Renderer::Renderer(World& world) : world_(world), stage_(std::make_unique<Stage>()) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    static const Look kDefaultLook;
    const Look& look = stage_->environments.empty() ? kDefaultLook : stage_->environments.back()->look;
    stats_ = {};
    if (heldBack == HeldBack::Scene) return drawBackground(look);
    // Made at the first real drawing, so frames that are held back until then do not pay for it.
    static Passes passes;
    // Must come before `camerasDue`, which reckons with the number of the drawing that this
    // begins.
    stage_->refresh();
    const std::vector<Camera*> cameras = camerasDue(*stage_);

    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // For colours with alpha multiplied in; one with colour but an alpha of 0 purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    passes.screen.begin(world_.screen().width(), world_.screen().height(), quality);
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    // No camera would clear the screen buffer in these cases.
    if (first == cameras.end() || (*first)->background == Camera::Background::Keep) {
        passes.screen.bind();
        clear(kBlack);
    }
    for (const Camera* camera : cameras) drawView(passes, *stage_, View(*camera, look, quality, stats_));
    passes.screen.finish();

    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace brontar
