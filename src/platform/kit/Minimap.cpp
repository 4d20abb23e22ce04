/*
 * Redraws the map after each frame while it has a target. The middle and scale are worked out
 * first, because `onMap` places the picture, arrow, trail and markers by them. `mark` then takes
 * images from a pool that grows as needed and is reused from the start each time.
 */
#include "platform/kit/Minimap.h"

#include "platform/render/Line.h"

namespace brontar::kit {
namespace {

constexpr std::size_t kTrailPointsPerDot = 12;
constexpr float kTrailDotSize = 4, kDotOutline = 2, kFullScreenMarkScale = 1.2f;
constexpr Color kTrailColor{1, 1, 1, 0.85f};

} // namespace

void Minimap::setFullScreen(bool full) {
    fullScreen_ = full;
    frame->setPlace(full ? fullPlace : smallPlace);
    resized.raise(full);
}

void Minimap::onAfterFrame() {
    if (!target) return;
    const Vec2 halfWindow = ui::placementOf(object()).size / 2.0f;
    const float span = fullScreen_ ? worldSize : smallSpan, slack = std::max(worldSize - span, 0.0f) / 2;
    const Vec3 here = target->position();
    // The window stops at the picture's border: with 1000 m and a span of 170 m the middle stays
    // within 415 m of the origin, and in full screen it stays on it.
    middle_ = glm::clamp(Vec2(here.x, here.z), -slack, slack);
    unitsPerMetre_ = 2 * halfWindow.x / span;
    picture->object().setLocalPosition({onMap(kZero), 0}).get<ui::Rect>()->size = Vec2(worldSize * unitsPerMetre_);
    arrow->setLocalPosition({onMap(here), 0}).setLocalEuler({0, 0, -yawOf(target->forward())});

    used_ = 0;
    if (trail)
        for (std::size_t point = 1; point < trail->points.size(); point += kTrailPointsPerDot)
            mark(onMap(trail->points[point]), kTrailDotSize, kTrailColor, {}, 0);
    for (const auto& marker : MapMarker::all) {
        if (!marker) continue;
        const float size = marker->size * (fullScreen_ ? kFullScreenMarkScale : 1);
        // A reach of 1 touches the edge from inside. With 94 units to the edge, a place at 188 has
        // a reach of 2 and is halved, which keeps its direction.
        const Vec2 place = onMap(marker->object().position()), reach = glm::abs(place) / (halfWindow - size / 2);
        const float beyond = std::max({reach.x, reach.y, 1.0f});
        if (beyond == 1 || marker->staysInView) mark(place / beyond, size, marker->color, marker->sprite, kDotOutline);
    }
    // Images left over from a fuller frame would otherwise linger.
    for (std::size_t slot = used_; slot < pool_.size(); ++slot) pool_[slot]->setEnabled(false);
}

void Minimap::mark(Vec2 place, float size, Color color, const ui::Sprite& sprite, float outline) {
    if (used_ == pool_.size()) pool_.emplace_back(ui::create(*marks, "Mark").add<ui::Image>());
    ui::Image& image = *pool_[used_++];
    image.object().get<ui::Rect>()->setPlace(ui::centred(Vec2(size), place));
    image.sprite = sprite;
    image.shape = {.radius = ui::kFullyRound, .outlineWidth = outline};
    image.color = color;
    image.setEnabled(true);
}

} // namespace brontar::kit
