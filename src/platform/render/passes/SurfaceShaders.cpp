/*
 * Builds the programs that draw models from one vertex and one fragment source, switched by
 * preprocessor lines, and keeps each under its feature bits. The vertex shader works out the light
 * in shade and the light from the sun separately. With SHADOWED the fragment shader adds the sun's
 * part by what the shadow map lets through; without it, the vertex shader has already added it.
 * Callers get the program from use() and then set the remaining uniforms and bind textures to the
 * agreed units.
 */
#include "platform/render/passes/SurfaceShaders.h"

#include <fmt/core.h>

#include <array>

namespace brontar {
namespace {

/// In the order of the feature bits.
constexpr std::array kFeatureNames{"DEPTH_ONLY", "INSTANCED",   "TEXTURED",     "EMISSION_MAPPED",
                                   "SHADOWED",   "WIDE_FILTER", "CUT_AWAY",     "CUTOUT",
                                   "BLENDED",    "WATER",       "PARTLY_FILLED"};

// All the lighting is done here, and the fragment shader only chooses between sun and shade.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 quarterColor;
#if INSTANCED
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
#endif
uniform mat4 toClip, toShadow, toCutAway;
uniform vec4 color, uvTransform, fogPlane, rippleShift, nearLens;
uniform vec3 toSun, sunColor, shadeColor, glowEmission;
uniform float unlit, shadowTexel, rippleScale;
#if !DEPTH_ONLY
out vec3 inShade, fromSun, shadowAt;
out vec4 cutAt;
out vec2 textureAt, plainUv;
out vec4 rippleAt;
out float fog, alpha, lensDepth;
#endif

void main() {
    vec4 world = vec4(position, 1.0), albedo = quarterColor * 4.0 * color;
    vec3 normal = normalAndGlow.xyz;
#if INSTANCED
    world.xyz = world * rows;
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    normal = normalize(vec4(normal / squaredScale, 0.0) * rows);
    albedo *= tint;
#endif
    gl_Position = toClip * world;
#if !DEPTH_ONLY
    float glow = max(normalAndGlow.w, unlit), facing = dot(normal, toSun);
    // The sky lights tops most, and sides a little by their bearing, so that shapes still read in the shade.
    vec3 ambient = shadeColor * (0.9 + 0.12 * normal.y + 0.1 * facing);
    inShade = albedo.rgb * mix(ambient, vec3(1.0), glow) + glowEmission * normalAndGlow.w;
    fromSun = albedo.rgb * sunColor * (sqrt(max(facing, 0.0)) * clamp(facing * 6.0, 0.0, 1.0) * 0.85 * (1.0 - glow));
#if !SHADOWED
    inShade += fromSun;
#endif
    alpha = albedo.a;
    fog = dot(fogPlane, world);
    plainUv = uv;
    textureAt = uv * uvTransform.xy + uvTransform.zw;
    shadowAt = (toShadow * vec4(world.xyz + (normal * 1.4 + toSun * 0.8) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    cutAt = toCutAway * world;
    lensDepth = dot(nearLens, world);
    rippleAt = vec4(world.xz, world.zx * vec2(0.73, -0.73)) * rippleScale + rippleShift;
#endif
})";

// The order of steps matters: the cut-out test needs the texture's alpha, emission is added after
// the texture so as not to be tinted by it, and fog comes last to cover everything. CUT_AWAY
// compares solidity with a pattern fixed to the pixels, so surfaces thin out without blending.
// Sunlight rises to full at the shadow map's edge: 0.5 from the middle gives 0.25 * 14 - 2.5 = 1.
// A BLENDED result is premultiplied; with `covers` at 0 its alpha is 0, and it only adds light
// that fades out in fog.
constexpr const char* kFragment = R"(
#if DEPTH_ONLY
void main() {}
#else
uniform mediump sampler2D mainTexture, emissionTexture, ripples;
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor, mappedEmission, foamColor;
uniform float fillAmount, shadowStep, covers, cutWidening;
in vec3 inShade, fromSun, shadowAt;
in vec4 cutAt;
in vec2 textureAt, plainUv;
in vec4 rippleAt;
in float fog, alpha, lensDepth;
out vec4 result;

float sunlight() {
#if WIDE_FILTER
    vec3 a = vec3(0.9, 0.4, 0.0) * shadowStep, b = vec3(-0.4, 0.9, 0.0) * shadowStep;
    float lit = 0.25 * (texture(shadowMap, shadowAt + a) + texture(shadowMap, shadowAt - a) +
                        texture(shadowMap, shadowAt + b) + texture(shadowMap, shadowAt - b));
#else
    float lit = texture(shadowMap, shadowAt);
#endif
    // Shadows thin out towards the rim of the map.
    vec2 fromMiddle = shadowAt.xy - 0.5;
    return max(lit, min(dot(fromMiddle, fromMiddle) * 14.0 - 2.5, 1.0));
}

void main() {
#if CUT_AWAY
    // As CutAway::solidAt has it.
    float across = length(cutAt.xy) * 4.0 / (1.0 + cutWidening * max(cutAt.z, 0.0));
    float solid = max(max(min(across - 4.2, lensDepth), 1.6 - cutAt.z * 4.0), 1.0 - cutAt.w * 8.0);
    if (solid < fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403)))) discard;
#endif
#if PARTLY_FILLED
    if (fract(atan(plainUv.x - 0.5, 0.5 - plainUv.y) / 6.2831853) >= fillAmount) discard;
#endif
    vec4 surface = vec4(inShade, alpha);
#if SHADOWED
    surface.rgb += fromSun * sunlight();
#endif
#if TEXTURED
    surface *= texture(mainTexture, textureAt);
#endif
#if CUTOUT
    if (surface.a < 0.5) discard;
#endif
#if WATER
    float swell = texture(ripples, rippleAt.xy).r + texture(ripples, rippleAt.zw).r;
    surface.rgb = mix(surface.rgb * (0.84 + 0.14 * swell), foamColor, clamp(swell * 5.0 - 6.8, 0.0, 0.4));
#endif
#if EMISSION_MAPPED
    surface.rgb += texture(emissionTexture, textureAt).rgb * mappedEmission;
#endif
    float haze = clamp(fog, 0.0, 1.0);
#if BLENDED
    result = vec4(mix(surface.rgb, fogColor * covers, haze), covers) * min(surface.a, 1.0);
#else
    result = vec4(mix(surface.rgb, fogColor, haze), 1.0);
#endif
}
#endif
)";

} // namespace

Program& SurfaceShaders::use(unsigned features) {
    // A known mix skips the set-up below, since a program keeps its uniform values, sampler units
    // included.
    if (const auto known = programs_.find(features); known != programs_.end()) {
        known->second.use();
        return known->second;
    }
    std::string defines;
    // Every name is defined, as 0 or 1, because the sources test them with `#if`. Features of 5
    // set bits 0 and 2, so DEPTH_ONLY and TEXTURED become 1 and the rest 0. A new feature needs
    // the same position in kFeatureNames as its bit has in the enum.
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit)
        defines += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    // The map never moves its elements, so references returned earlier stay valid while more
    // programs are added.
    Program& program = programs_.try_emplace(features, defines + kVertex, defines + kFragment).first->second;
    program.use();
    // These act on the program in use, so use() must come first. The shadow map needs a unit apart
    // from the others, because GL refuses to draw when samplers of different types share one.
    program.set("mainTexture", kTextureUnit);
    program.set("emissionTexture", kEmissionUnit);
    program.set("shadowMap", kShadowUnit);
    program.set("ripples", kRippleUnit);
    return program;
}

} // namespace brontar
