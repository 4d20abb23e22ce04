/*
 * Dragging moves the content at once and gathers the movement, which onFrame turns into a speed;
 * after release that speed carries on and decays. All movement goes through scrollBy, which holds
 * the content to its edges and updates the thumb.
 */
#include "platform/ui/ScrollList.h"

namespace brontar::ui {
namespace {

/// A fling loses this share of its speed each second, continuously.
constexpr float kFriction = 4;
/// In canvas units a second.
constexpr float kRestSpeed = 8, kTopSpeed = 4000;

} // namespace

void ScrollList::scrollBy(Vec2 offset) {
    if (!content) return;
    const Placement view = placementOf(object()), inner = placementOf(*content);
    const Vec2 centre = view.toLocal(inner.origin);
    // How far the centre may stray each way: content 1000 high in a list of 600 has 200. Along an
    // axis without room the content stays where it is.
    const Vec2 room = glm::max((inner.size * Vec2(content->localScale()) - view.size) / 2.0f, Vec2(0));
    const Vec2 wanted = glm::mix(centre, glm::clamp(centre + offset, -room, room), glm::greaterThan(room, Vec2(0)));
    content->setLocalPosition(content->localPosition() + Vec3(wanted - centre, 0));

    if (const Ref<Rect> rect = thumb ? thumb->get<Rect>() : nullptr) {
        const float share = room.y > 0 ? view.size.y / (view.size.y + 2 * room.y) : 0;
        // In that example the share is 0.6, so the thumb spans 0.4 to 1 at the top and 0 to 0.6 at
        // the bottom.
        rect->anchorMax.y = 1 - (1 - share) * fractionBetween(-room.y, room.y, wanted.y);
        rect->anchorMin.y = rect->anchorMax.y - share;
    }
}

void ScrollList::centreOn(const Object& item) {
    velocity_ = {0, 0};
    scrollBy(-placementOf(object()).toLocal(placementOf(item).origin));
}

void ScrollList::onFrame() {
    const float seconds = clock().realDelta();
    if (held_) {
        // Averaging with the previous speed evens out jerky drags, and taking the movement resets
        // it for the next frame.
        if (seconds > 0) velocity_ = blend(velocity_, std::exchange(draggedThisFrame_, {0, 0}) / seconds, 0.5f);
        return;
    }
    velocity_ = glm::clamp(velocity_, -kTopSpeed, kTopSpeed) * std::exp(-kFriction * seconds);
    if (length(velocity_) < kRestSpeed) velocity_ = {0, 0};
    // Also at rest, since the screen may have changed its shape.
    scrollBy(velocity_ * seconds);
}

void ScrollList::onPointerDown(const Pointer&) {
    held_ = true;
    velocity_ = draggedThisFrame_ = {0, 0};
}

void ScrollList::onPointerDrag(const Pointer& pointer) {
    draggedThisFrame_ += pointer.delta;
    scrollBy(pointer.delta);
}

void ScrollList::onPointerUp(const Pointer&) { held_ = false; }

} // namespace brontar::ui
