/*
 * Sorts a view's visible models into solid and blended lists and gathers the models that cast
 * shadows into it. `collect` goes through the stage's packed places first and looks at a model
 * only once its layer and box have passed. Casters come last, because how far their shadows reach
 * depends on the lowest shadowed model found on the way. Every list is built anew for each view.
 */
#include "platform/render/passes/DrawList.h"

#include "platform/render/Gl.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace brontar {
namespace {

/// Models that would be narrower than this are left out.
constexpr float kLeastPixels = 3, kLeastShadowTexels = 4;
/// Larger meshes are instanced: copying them would cost more than a draw call.
constexpr std::size_t kMostPooledVertices = 6000, kMostPooledRestlessVertices = 500;

// To the nearest point of the box, and 0 inside it: a centre 10 away along one axis with a half
// size of 2 gives 8.
float distanceTo(const Stage::Place& place, Vec3 point) {
    return length(glm::max(glm::abs(point - place.centre) - place.halfSize, 0.0f));
}

/// What distances count as when a mesh is chosen.
float detailBias(const Quality& quality) {
    // At level 1 a model 10 away gets the mesh meant for 17. Only the choice of mesh is biased;
    // the culling distances stay true.
    constexpr std::array kByLevel{1.7f, 1.3f, 1.1f, 1.0f};
    return kByLevel[std::size_t(std::clamp(quality.level, 1, 4) - 1)];
}

// A restless model's pooled vertices have to be made again whenever it moves, hence its lower
// limit: with 3000 vertices it is instanced, while one at rest is pooled. Skinned and mirrored
// models, the latter with a negative determinant, are not instanced at any size.
bool isInstanced(const Stage& stage, const Stage::Entry& entry, const Mesh& mesh) {
    const std::size_t most = entry.restlessIn == stage.drawing ? kMostPooledRestlessVertices : kMostPooledVertices;
    return !entry.skinned && mesh.vertices.size() > most &&
           glm::determinant(glm::mat3(entry.model->object().matrix())) > 0;
}

/// Nothing if the model is too far, too small or has nothing to show.
std::optional<DrawItem> itemFor(Stage& stage, std::size_t slot, const View& view) {
    Stage::Place& place = stage.places[slot];
    const float distance = view.camera.orthographic ? view.depthOf(place.centre) : distanceTo(place, view.eye);
    // Turns the layer's single bit back into its number. The callers have matched the layer
    // against the camera's, so it is not 0 here.
    const float layerLimit = view.camera.layerCullDistances[std::size_t(std::countr_zero(place.layer))];
    if (layerLimit > 0 && distance > layerLimit) return {};
    if (view.pixelsOf(2 * length(place.halfSize), distance) < kLeastPixels) return {};

    Stage::Entry& entry = stage.entries[slot];
    const Model& model = *entry.model;
    if (model.drawDistance > 0 && distance > model.drawDistance) return {};
    // The box was measured from an older mesh; it serves for this drawing and is measured again at
    // the next refresh.
    if (model.mesh()->revision() != entry.meshRevision) place.stale = true;
    const Mesh* mesh = model.meshAt(distance * detailBias(view.quality));
    if (!mesh || mesh->indices.empty() || !model.material || model.tint.a <= 0) return {};
    return DrawItem{&entry,
                    mesh,
                    {.instanced = isInstanced(stage, entry, *mesh) ? mesh : nullptr},
                    distance,
                    entry.restlessIn == stage.drawing};
}

/// Brings equal states together, each group where its first item stood.
void groupByState(std::vector<DrawItem>& items) {
    // A, B, A becomes A, A, B. Items keep their order within a group, so a sorted list stays
    // roughly sorted.
    std::vector<std::vector<DrawItem>> groups;
    for (const DrawItem& item : items) {
        const auto group = std::ranges::find(groups, item.state, [](const auto& each) { return each.front().state; });
        if (group == groups.end()) groups.push_back({item});
        else group->push_back(item);
    }
    items.clear();
    for (const auto& group : groups) items.insert(items.end(), group.begin(), group.end());
}

/// `floor` is the lowest that a shadow can fall.
void collectCasters(Stage& stage, const View& view, const ShadowVolume& volume, float floor,
                    std::vector<DrawItem>& casters) {
    // How far a shadow shifts for each unit it falls: a sun direction of (0.6, -0.8, 0) gives
    // (0.75, -1, 0). The 0.1 keeps a sun near the horizon from making it endless.
    const Vec3 shadowPerHeight = view.sunDirection / std::max(-view.sunDirection.y, 0.1f);
    for (std::size_t slot = 0; slot < stage.places.size(); ++slot) {
        const Stage::Place& place = stage.places[slot];
        // Tested against the shadow volume and not the view, since something outside the picture
        // can throw its shadow into it.
        if (!(place.layer & view.camera.layers) || !volume.frustum.touches(place.centre, place.halfSize)) continue;
        const float height = place.centre.y + place.halfSize.y - floor;
        // Something flat and close to the floor has next to nothing below it to shade.
        if (liesFlat(place.halfSize) && height < 0.05f * length(place.halfSize)) continue;
        if (2 * length(place.halfSize) < kLeastShadowTexels * volume.texel) continue;
        // The box is followed along its shadow down to the floor, and counts if any of that way
        // can be seen.
        if (!view.frustum.touches(place.centre, place.halfSize, shadowPerHeight * height)) continue;
        const Model& model = *stage.entries[slot].model;
        if (!model.castsShadow || model.tint.a < 0.5f) continue;
        // Measured from the view's eye and not from the sun, so a caster has the same mesh as the
        // model in the picture.
        const auto item = itemFor(stage, slot, view);
        if (item && model.material->blend == Material::Blend::Opaque && !model.material->water)
            casters.push_back(*item);
    }
    groupByState(casters);
}

} // namespace

// A box turned towards the sun, centred ahead of the eye. A shadow distance of 50 gives a radius
// of 30 around a point 25 ahead, and a map of 1000 makes each texel 0.06 wide.
ShadowVolume::ShadowVolume(const View& view, int mapSize) {
    constexpr float kRadius = 0.6f, kAhead = 0.5f, kDepthInRadii = 6;
    const float radius = view.look.shadowDistance * kRadius;
    texel = 2 * radius / float(mapSize);
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(facing(view.sunDirection)));
    const Vec3 middle = view.eye + view.forward * view.look.shadowDistance * kAhead;
    // Moves in whole texels, or the shadows' edges would crawl as the camera moves.
    const Vec3 centre = glm::round(Vec3(toSun * Vec4(middle, 1)) / texel) * texel;
    const Vec3 half(radius, radius, radius * kDepthInRadii), low = centre - half, high = centre + half;
    toClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
    frustum = Frustum(toClip);
}

void DrawList::collect(Stage& stage, const View& view, const ShadowVolume* shadows) {
    casters.clear();
    solid.clear();
    blended.clear();
    std::optional<float> lowestShadowed;
    for (std::size_t slot = 0; slot < stage.places.size(); ++slot) {
        const Stage::Place& place = stage.places[slot];
        if (!(place.layer & view.camera.layers) || !view.frustum.touches(place.centre, place.halfSize)) continue;
        const Model& model = *stage.entries[slot].model;
        // Goes by the box's nearest depth: a centre at 110 that extends 5 towards the eye is
        // beyond a reach of 100. Models without fog are kept, as they would not have faded out by
        // then.
        const bool beyondReach = view.depthOf(place.centre) - dot(glm::abs(view.forward), place.halfSize) > view.reach;
        if (beyondReach && model.material && model.material->fogged) continue;
        auto item = itemFor(stage, slot, view);
        if (!item) continue;

        DrawState& state = item->state;
        state.material = model.material.get();
        state.fading = model.tint.a < 1 && !state.blended();
        state.shadowed = shadows && !state.material->unlit && shadows->frustum.touches(place.centre, place.halfSize);
        state.cut = view.cutAway && view.cutAway->opens(model, place.centre, place.halfSize);
        state.ground = liesFlat(place.halfSize);
        // Flat models go by the height of their tops instead of distance: the highest is drawn
        // first among the solid and last among the blended.
        if (state.ground) item->order = -(place.centre.y + place.halfSize.y);
        const float foot = place.centre.y - place.halfSize.y;
        if (state.shadowed) lowestShadowed = std::min(lowestShadowed.value_or(foot), foot);
        (state.blended() ? blended : solid).push_back(*item);
    }
    view.stats.models += int(solid.size() + blended.size());

    // Ascending for solid models: ground last, higher decal layers first and near before far, so
    // the depth test spares covered pixels. The blended list sorts by the same key descending,
    // which draws from back to front.
    const auto nearFirst = [](const DrawItem& item) {
        return std::tuple(item.state.ground, -item.state.material->decalLayer, item.order);
    };
    // A software rasteriser must have drawn the shadow map before it takes anything that reads it, so what reads it
    // comes after the rest, which keeps the game's thread busy while the map is drawn.
    const bool shadowedLast = isSoftwareGl();
    const auto solidOrder = [&](const DrawItem& item) {
        return std::tuple(item.state.ground, shadowedLast && item.state.shadowed, -item.state.material->decalLayer,
                          item.order);
    };
    std::ranges::stable_sort(solid, std::less(), solidOrder);
    std::ranges::stable_sort(blended, std::greater(), nearFirst);
    // The blended list is not grouped, since that would break its order from back to front.
    groupByState(solid);
    // Without a shadowed model in view, no caster is needed. The value is set only when `shadows`
    // is given, so the pointer holds here.
    if (lowestShadowed) collectCasters(stage, view, *shadows, *lowestShadowed, casters);
}

} // namespace brontar
