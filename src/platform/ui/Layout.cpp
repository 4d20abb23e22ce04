/*
 * Works out where widgets lie on the screen and what they inherit from those above. The function
 * walk starts at each canvas and descend carries a Node down, changing it at every level;
 * placementOf computes one widget's place by going up to its canvas or root instead. Both rely on
 * placeWithin, so they agree except for the shrinking of pressed buttons, which only a walk for
 * drawing applies. Nothing is cached: each call reads the components afresh.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ScrollList.h"

namespace brontar::ui {
namespace {

constexpr float kPressedScale = 0.94f;

Placement covering(const Screen& screen, Vec4 margins) {
    const float scale = canvasScale(screen);
    const Vec2 topLeft{margins.x, margins.y};
    const Vec2 pixels = screen.size() - topLeft - Vec2{margins.z, margins.w};
    // The origin is the middle of the area in pixels, while the size is in canvas units. The
    // negative y axis makes local y point up on a screen whose pixels count downwards.
    return {pixels / scale, topLeft + pixels / 2.0f, {scale, 0}, {0, -scale}};
}

Placement safeArea(const Screen& screen) { return covering(screen, screen.unsafeMargins); }

Placement placeWithin(Placement parent, const Object& object, const Anchoring& anchoring) {
    if (anchoring.wholeScreen) parent = covering(object.world().screen(), Vec4(0));
    // Anchors are shares of the parent, taken from its middle: 0 and 1 in a parent 400 wide give
    // -200 and 200.
    const Vec2 low = (anchoring.anchorMin - kCentre) * parent.size,
               high = (anchoring.anchorMax - kCentre) * parent.size;
    const auto along = [&](Vec3 axis) {
        const Vec3 turned = object.localRotation() * (axis * object.localScale());
        return parent.xAxis * turned.x + parent.yAxis * turned.y;
    };
    // The size adds to the span between the anchors: a span of 400 with a size of -40 gives 360,
    // and never less than 0.
    Placement place{glm::max(high - low + anchoring.size, Vec2(0)),
                    parent.toPixel(low + (high - low) * anchoring.pivot + Vec2(object.localPosition())), along(kRight),
                    along(kUp)};
    // Until here the origin is the pivot. Moving it to the middle needs the finished axes and
    // size, so that turning and scaling happen about the pivot.
    place.origin = place.toPixel((kCentre - anchoring.pivot) * place.size);
    return place;
}

/// The components that bear on layout, found in one pass.
struct Parts {
    explicit Parts(const Object& object) {
        for (const auto& owned : object.components()) {
            Component* component = owned.get();
            const std::type_info& type = typeid(*component);
            // The exact type is compared, so a class derived from Rect would not count. Rect and
            // Canvas are noted before the enabled test and so count even when disabled; of several
            // enabled controls the first wins.
            if (type == typeid(Rect)) rect = static_cast<Rect*>(component);
            else if (type == typeid(Canvas)) isCanvas = true;
            else if (!component->enabled()) continue;
            else if (type == typeid(CanvasGroup)) group = static_cast<CanvasGroup*>(component);
            else if (!control) control = dynamic_cast<Control*>(component);
        }
    }
    Anchoring anchoring() const { return rect ? Anchoring(*rect) : Anchoring{}; }

    const Rect* rect = nullptr;
    const CanvasGroup* group = nullptr;
    Control* control = nullptr;
    bool isCanvas = false;
};

// The node is passed by value, so changes reach the children but not the siblings.
void descend(Node node, const Parts& parts, Purpose purpose, const std::function<void(const Node&)>& visit) {
    if (parts.group) {
        node.alpha *= clamp01(parts.group->alpha);
        node.interactable &= parts.group->interactable;
        node.blocksTouches &= parts.group->blocksTouches;
    }
    node.control = parts.control;
    // The nearest control decides, so an interactable one inside a greyed one is not greyed.
    if (parts.control) node.greyed = !parts.control->interactable;
    if (const auto* button = dynamic_cast<Button*>(parts.control); button && button->pressed()) {
        node.pressed = true;
        // Touches keep the full size, or a finger near the edge would fall off the button as it
        // shrinks. Children are placed from the shrunken axes and shrink along.
        if (purpose == Purpose::Drawing) {
            node.place.xAxis *= kPressedScale;
            node.place.yAxis *= kPressedScale;
        }
    }
    visit(node);

    // Comes after the visit: a widget's clipping and its being a list concern only what is below
    // it.
    if (parts.rect && parts.rect->clips) node.clip = node.clip.within(node.place.bounds());
    if (dynamic_cast<ScrollList*>(parts.control)) node.inList = true;
    for (Object* child : node.object->children()) {
        if (!child->activeSelf()) continue;
        const Parts childParts(*child);
        // A nested canvas is left out with all its children, as walk descends from the canvases
        // themselves.
        if (childParts.isCanvas) continue;
        Node next = node;
        next.object = child;
        next.place = placeWithin(node.place, *child, childParts.anchoring());
        descend(next, childParts, purpose, visit);
    }
}

} // namespace

Placement placementOf(const Object& widget) {
    const Parts parts(widget);
    if (parts.isCanvas || !widget.parent()) return safeArea(widget.world().screen());
    return placeWithin(placementOf(*widget.parent()), widget, parts.anchoring());
}

void walk(World& world, Purpose purpose, const std::function<void(const Node&)>& visit) {
    const Screen& screen = world.screen();
    for (Canvas* canvas : world.use<CanvasSystem>().canvases()) {
        // The root is placed in the safe area but clipped to the whole screen, so that widgets may
        // reach into the margins.
        const Node root{&canvas->object(), safeArea(screen), {0, 0, screen.size().x, screen.size().y}};
        descend(root, Parts(canvas->object()), purpose, visit);
    }
}

std::vector<Ref<Component>> handlersOf(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components())
        if (component->enabled() && dynamic_cast<PointerHandler*>(component.get()))
            handlers.emplace_back(component.get());
    return handlers;
}

bool isInteractable(const Object& object) {
    // Only the object's own control counts, whereas any group above it can block it.
    if (const Control* control = Parts(object).control; control && !control->interactable) return false;
    for (const Object* above = &object; above; above = above->parent())
        if (const CanvasGroup* group = Parts(*above).group; group && !group->interactable) return false;
    return true;
}

} // namespace brontar::ui
