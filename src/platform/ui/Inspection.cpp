/*
 * Reports on widgets by walking the same layout that places them. The list functions share
 * collect, which filters nodes and has describe turn each into a WidgetInfo; they differ only in
 * the filter. A touch query makes its own walk, and the functions for a single widget work from
 * its placement or its control.
 */
#include "platform/ui/Inspection.h"

#include "platform/ui/Layout.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Ui.h"

namespace brontar::ui {
namespace {

bool takesTouches(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        if (!component->enabled()) return false;
        const auto* graphic = dynamic_cast<Graphic*>(component.get());
        // A graphic goes by its flag alone; any other component counts if it handles the pointer.
        return graphic ? graphic->blocksTouches : dynamic_cast<PointerHandler*>(component.get()) != nullptr;
    });
}

template <class Visit>
void forEachAction(const Node& node, Visit visit) {
    if (const auto* button = dynamic_cast<Button*>(node.control))
        for (const Actions* actions : {&button->onClick, &button->onDown, &button->onUp})
            std::ranges::for_each(actions->list(), visit);
    if (const auto* slider = dynamic_cast<Slider*>(node.control))
        std::ranges::for_each(slider->onChanged.list(), visit);
}

bool answersTo(const Node& node, std::string_view wanted) {
    bool bound = false;
    forEachAction(node, [&](const Action& action) {
        // An action matches in full or up to its bracket: "buy" finds "buy(3)" but not "buyAll".
        bound |= action.name == wanted || (action.name.starts_with(wanted) && action.name[wanted.size()] == '(');
    });
    return bound || node.object->name == wanted;
}

WidgetInfo describe(const Node& node) {
    Object& object = *node.object;
    WidgetInfo info{object, object.name, node.place.bounds()};
    // In a list the centre must be visible, the same test that scrollIntoView uses; elsewhere any
    // overlap is enough.
    info.inView = node.clip.contains(info.rect.centre()) || (!node.inList && !info.rect.within(node.clip).empty());
    const Ref<Text> text = dynamic_cast<Button*>(node.control) ? object.getInChildren<Text>() : object.get<Text>();
    if (text && text->enabled()) {
        info.text = text->text;
        // The text is laid out again because fitting can shrink its letters below the style's
        // size.
        const TextLayout laid(text->text, text->style, placementOf(text->object()).size);
        const auto smallest = std::ranges::min_element(laid.letters, {}, &Letter::size);
        // The axis length turns units into pixels: a letter of size 20 under an axis of length 1.5
        // is 30 pixels.
        const float pixelsPerUnit = length(placementOf(text->object()).xAxis);
        if (smallest != laid.letters.end()) info.textSize = smallest->size * pixelsPerUnit;
    }
    // Stays unset without an enabled handler. Otherwise both the groups above and the control
    // itself must allow touches.
    if (!handlersOf(object).empty())
        info.interactable = node.interactable && (!node.control || node.control->interactable);
    if (const auto image = object.get<Image>(); image && image->isGauge()) info.fill = image->fill();
    if (const auto* slider = dynamic_cast<Slider*>(node.control)) info.value = slider->value();
    forEachAction(node, [&](const Action& action) { info.actions.push_back(action.name); });
    return info;
}

std::vector<WidgetInfo> collect(World& world, const std::function<bool(const Node&)>& wanted) {
    std::vector<WidgetInfo> found;
    walk(world, Purpose::Touching, [&](const Node& node) {
        if (node.alpha <= 0 || !wanted(node)) return;
        // What is out of view is kept only inside a list, since scrolling can still bring it back.
        if (WidgetInfo info = describe(node); info.inView || node.inList) found.push_back(std::move(info));
    });
    return found;
}

} // namespace

std::vector<WidgetInfo> listWidgets(World& world) {
    return collect(world, [](const Node& node) { return bool(node.object->get<Rect>()); });
}

std::vector<WidgetInfo> findWidgets(World& world, std::string_view nameOrAction) {
    return collect(world, [&](const Node& node) { return answersTo(node, nameOrAction); });
}

Ref<Object> touchableAt(World& world, Vec2 pixel) {
    Object* topmost = nullptr;
    // Later nodes lie on top, so the last match wins and the walk must run to its end. Walking for
    // touches also keeps a pressed button at its full size.
    walk(world, Purpose::Touching, [&](const Node& node) {
        if (node.blocksTouches && node.clip.contains(pixel) && node.place.contains(pixel) && takesTouches(*node.object))
            topmost = node.object;
    });
    return topmost;
}

PixelRect pixelRectOf(const Object& widget) { return placementOf(widget).bounds(); }

void scrollIntoView(const Object& widget) {
    // The search starts at the parent, so that a list given as the widget looks for a list around
    // it and not for itself.
    const Ref<ScrollList> list = widget.parent() ? widget.parent()->getInParents<ScrollList>() : nullptr;
    if (list && !pixelRectOf(list->object()).contains(pixelRectOf(widget).centre())) list->centreOn(widget);
}

std::optional<Vec2> dragPixel(const Object& widget, Vec2 value) {
    // A slider has one direction, so value.y is ignored.
    if (const auto slider = widget.get<Slider>()) return slider->pixelAt(value.x);
    if (const auto stick = widget.get<Stick>()) return stick->pixelAt(value);
    return std::nullopt;
}

} // namespace brontar::ui
