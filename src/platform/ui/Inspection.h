// What is on the screen and where to touch it, for tools, bots and tests. Needs no drawing.
#pragma once

#include "platform/ui/Rect.h"

#include <optional>

namespace brontar::ui {

struct WidgetInfo {
    Ref<Object> object;
    std::string name;
    PixelRect rect;
    /// False for one that its list has scrolled out of sight.
    bool inView = true;
    /// A text's own, with its markup; for a button, that of the first text below it.
    std::optional<std::string> text;
    /// Of its smallest letter as drawn, once it has shrunk to fit, in pixels.
    std::optional<float> textSize;
    /// Set for whatever takes touches.
    std::optional<bool> interactable;
    std::optional<float> fill, value;
    /// Of a button's click, down and up, or of a slider's change.
    std::vector<std::string> actions;
};

/// Every active widget that is on the screen or in a scrolling list, covered or not, from the bottom one up.
std::vector<WidgetInfo> listWidgets(World& world);
/// Only those with that name, or bound to that action; without brackets it stands for any arguments.
std::vector<WidgetInfo> findWidgets(World& world, std::string_view nameOrAction);

/// The control, handler or blocking panel that a finger would land on; empty if none.
Ref<Object> touchableAt(World& world, Vec2 pixel);
PixelRect pixelRectOf(const Object& widget);
/// Takes effect at once. Does nothing to a widget that is in view or in no list.
void scrollIntoView(const Object& widget);
/// Where a finger holds a slider at `value.x` of its length, or a stick at the deflection `value`.
/// Nothing for any other widget.
std::optional<Vec2> dragPixel(const Object& widget, Vec2 value);

} // namespace brontar::ui
