// The walk over the widgets that drawing, touching and inspection share. For the canvas's own use.
#pragma once

#include "platform/ui/Canvas.h"

namespace brontar::ui {

class Control;

/// A widget with all that it inherits from those above it.
struct Node {
    Object* object = nullptr;
    Placement place;
    PixelRect clip;
    /// Its own, if it has one that is enabled.
    Control* control = nullptr;
    float alpha = 1;
    bool interactable = true, blocksTouches = true;
    /// It lies within a control that is pressed, or one that does not answer.
    bool pressed = false, greyed = false;
    bool inList = false;
};

/// A pressed button is drawn smaller than it is touched.
enum class Purpose { Touching, Drawing };

/// Visits every active widget, from the bottom one up.
void walk(World& world, Purpose purpose, const std::function<void(const Node&)>& visit);

/// The object's enabled components that take fingers.
std::vector<Ref<Component>> handlersOf(const Object& object);
/// Its own control and every group above it let it answer.
bool isInteractable(const Object& object);

} // namespace brontar::ui
