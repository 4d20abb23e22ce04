/*
 * begin decides whether there are shadows, collects the models, uploads their geometry and fills
 * the shadow map; drawSolid and drawBlended then draw the batches it left, so it must run first
 * for each picture. For each batch, draw derives feature bits from state, material and view,
 * fetches the program for them and sets the scene's and the material's values. An empty shadows_
 * means no shadows, both when models are chosen and when shader values are set.
 */
#include "platform/render/passes/ModelPass.h"

#include "platform/render/passes/StockTextures.h"

namespace brontar {
namespace {

using Shaders = SurfaceShaders;

// Gives 2048 or 1536 texels a side, and 1024 or 768 with software GL.
int shadowMapSize(const Quality& quality) {
    const int size = isSoftwareGl() ? 1024 : 2048;
    return quality.level >= 3 ? size : size * 3 / 4;
}

Sampling samplingFor(const Quality& quality) {
    constexpr std::array kAnisotropy{1.0f, 4.0f, 16.0f};
    return {quality.textureMipLimit, kAnisotropy[std::size_t(quality.anisotropy)]};
}

// Both featuresOf and setMaterial go by this, so the choice of shader and the strength it is given
// agree.
Vec3 emissionOf(const Material& material, const Look& look) {
    if (!material.emissive) return kZero;
    return rgbOf(material.emissionColor) * material.emissionStrength * (material.emitsOnlyAtNight ? look.night : 1);
}

unsigned featuresOf(const DrawState& state, const View& view) {
    const Material& material = *state.material;
    const bool wideFilter = view.quality.shadows == Quality::Shadows::Soft && !isSoftwareGl();
    const auto when = [](bool wanted, unsigned feature) { return wanted ? feature : 0u; };
    // The bits pick the shader and also tell setMaterial which textures to bind, so a texture's
    // bit may be set only if the texture exists. A material that emits only at night drops its
    // emission map while look.night is 0.
    return when(state.instanced, Shaders::kInstanced) | when(bool(material.texture), Shaders::kTextured) |
           when(material.emissionTexture && emissionOf(material, view.look) != kZero, Shaders::kEmissionMapped) |
           when(state.shadowed, Shaders::kShadowed) | when(state.shadowed && wideFilter, Shaders::kWideShadowFilter) |
           when(state.cut, Shaders::kCutAway) | when(material.blend == Material::Blend::Cutout, Shaders::kCutout) |
           when(state.blended(), Shaders::kBlended) | when(material.water, Shaders::kWater) |
           when(material.fillAmount < 1, Shaders::kPartlyFilled);
}

/// How far a repeating pattern has slid, kept small so that it stays exact in a long game.
Vec2 slide(Vec2 perSecond, double time) { return Vec2(glm::fract(glm::dvec2(perSecond) * time)); }

/// A material that is handed the real time scrolls by that, and so goes on in a pause.
double scrollTime(const Material& material, const View& view) {
    const float realTime = material.getFloat("_UnscaledTime");
    return realTime > 0 ? realTime : view.time;
}

} // namespace

void ModelPass::begin(Stage& stage, const View& view) {
    const bool shadowed = view.camera.shadows && view.quality.shadows != Quality::Shadows::Off &&
                          view.look.shadowDistance > 0 && view.look.sunIntensity > 0;
    // The last picture's volume must go, since setScene takes its presence to mean that shadows
    // are on.
    shadows_.reset();
    if (shadowed) shadows_.emplace(view, shadowMapSize(view.quality));
    // The order matters: collect needs the volume to choose the casters, prepare uploads what was
    // chosen, and drawShadows draws from those buffers.
    list_.collect(stage, view, shadows_ ? &*shadows_ : nullptr);
    batches_ = geometry_.prepare(list_);
    if (shadows_) drawShadows(view);
}

void ModelPass::bindShadowMap(int size) {
    if (!shadowMap_) {
        glGenTextures(1, &shadowMap_);
        glGenFramebuffers(1, &shadowFramebuffer_);
    }
    // The map stays bound to this unit on return, and drawShadows relies on that when it sets the
    // filters.
    glActiveTexture(GL_TEXTURE0 + Shaders::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, size, size);
    // Storage and fixed settings are made only the first time and when the size changes. The
    // exchange also notes the size, from which setScene works out its step.
    if (std::exchange(shadowMapSize_, size) == size) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // A lookup yields the result of a depth comparison, not a depth, so linear filtering blends
    // those results and softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void ModelPass::drawShadows(const View& view) {
    bindShadowMap(shadowMapSize(view.quality));
    const GLint filter = view.quality.shadows == Quality::Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // glClear leaves depth untouched while the depth mask is off, as a blended batch may have left
    // it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    // Geometry's draw adds to the common total, so the shadows' share is the difference; it stays
    // in the total as well.
    const int trianglesBefore = view.stats.triangles;
    for (const Batch& batch : batches_.casters) {
        const unsigned instanced = batch.state.instanced ? unsigned(Shaders::kInstanced) : 0;
        shaders_.use(Shaders::kDepthOnly | instanced).set("toClip", shadows_->toClip);
        geometry_.draw(batch, view);
    }
    view.stats.shadowTriangles += view.stats.triangles - trianglesBefore;
}

void ModelPass::draw(const std::vector<Batch>& batches, const View& view) {
    glFrontFace(view.camera.target ? GL_CCW : GL_CW);
    for (const Batch& batch : batches) {
        const Material& material = *batch.state.material;
        const unsigned features = featuresOf(batch.state, view);
        Program& program = shaders_.use(features);
        setScene(program, material, view);
        setMaterial(program, material, features, view);
        setEnabled(GL_BLEND, batch.state.blended());
        // Blended batches leave depth unwritten so that they do not hide what is drawn after them.
        // A fading model does write it, so that its nearer parts hide farther ones drawn later
        // instead of both showing through.
        glDepthMask(!batch.state.blended() || batch.state.fading);
        setEnabled(GL_CULL_FACE, !material.doubleSided);
        setEnabled(GL_POLYGON_OFFSET_FILL, material.decalLayer != 0);
        // A higher layer is pulled further towards the eye, so that it wins over the surface it
        // lies on: layer 2 gives -2 and -4.
        glPolygonOffset(-float(material.decalLayer), -2.0f * float(material.decalLayer));
        geometry_.draw(batch, view);
        // Each hand-over wakes all of the rasteriser's threads, so they are given two batches at a time.
        if ((&batch - batches.data()) % 2 == 1) handOverInSoftware();
    }
    // Switched off again so that the offset does not leak into whatever is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ModelPass::setScene(Program& program, const Material& material, const View& view) const {
    const Vec2 fog = material.fogged ? view.fogRamp : Vec2(0);
    program.set("toClip", view.toClip);
    program.set("toSun", -view.sunDirection);
    program.set("sunColor", rgbOf(view.look.sunColor) * view.look.sunIntensity);
    program.set("shadeColor", rgbOf(view.look.shadeColor));
    program.set("fogColor", rgbOf(view.look.fogColor));
    // A dot product with a world position gives fog.x times its depth plus fog.y: a ramp of 0.01
    // and -0.2 makes 0.5 at a depth of 70. An unfogged material has a ramp of zero, and so gets
    // zero everywhere.
    program.set("fogPlane", Vec4(view.forward * fog.x, view.depthOf(kZero) * fog.x + fog.y));
    if (view.cutAway) {
        program.set("toCutAway", view.cutAway->fromWorld);
        program.set("cutWidening", view.cutAway->widening);
        program.set("nearLens", view.cutAway->nearLens);
    }
    if (!shadows_) return;
    program.set("toShadow", shadows_->toClip);
    program.set("shadowTexel", shadows_->texel);
    // One texel in texture coordinates, such as 1/1536. begin has set the size whenever shadows_
    // is filled.
    program.set("shadowStep", 1 / float(shadowMapSize_));
}

void ModelPass::setMaterial(Program& program, const Material& material, unsigned features, const View& view) const {
    const Vec3 emission = emissionOf(material, view.look);
    program.set("color", rgbaOf(material.color));
    // Only the fraction of the slide is added: 0.3 a second makes 3.15 after 10.5 seconds, and a
    // repeating pattern looks the same moved by 0.15.
    program.set("uvTransform",
                Vec4(material.uvScale, material.uvOffset + slide(material.uvScroll, scrollTime(material, view))));
    program.set("unlit", float(material.unlit));
    program.set("covers", float(material.blend != Material::Blend::Additive));
    program.set("fillAmount", material.fillAmount);
    program.set("mappedEmission", emission);
    // With an emission texture this is zero, so the same light is not handed over twice.
    program.set("glowEmission", material.emissionTexture ? kZero : emission);

    const Sampling sampling = samplingFor(view.quality);
    if (features & Shaders::kTextured) bindTexture(*material.texture, Shaders::kTextureUnit, sampling);
    if (features & Shaders::kEmissionMapped) bindTexture(*material.emissionTexture, Shaders::kEmissionUnit, sampling);
    if (!material.water) return;
    constexpr Vec2 kFirstDrift{0.021f, 0.012f}, kSecondDrift{-0.016f, 0.019f};
    bindTexture(rippleTexture(), Shaders::kRippleUnit);
    // rippleSize must not be zero.
    program.set("rippleScale", 1 / material.rippleSize);
    // Two layers drift in different directions, the first in xy and the second in zw, so the water
    // does not slide as one sheet. Both drifts follow the view's time, even where the material
    // scrolls by real time.
    program.set("rippleShift", Vec4(material.uvOffset + slide(kFirstDrift, view.time),
                                    material.rippleOffset + slide(kSecondDrift, view.time)));
    program.set("foamColor", rgbOf(view.look.shadeColor) + rgbOf(view.look.sunColor) * 0.7f);
}

} // namespace brontar
