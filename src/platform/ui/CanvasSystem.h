// Hands each frame's touches to the widgets, and draws the canvases over the 3D picture.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace brontar::ui {

class Canvas;

class CanvasSystem : public System {
public:
    explicit CanvasSystem(World& world) : world_(world) {}

    void add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    /// From the bottom one up.
    std::vector<Canvas*> canvases() const;

    void beginFrame() override;
    void draw() override;

private:
    /// A finger that came down on a widget.
    struct Grip {
        int finger;
        Ref<Object> target;
        /// Those that heard it come down; none for a panel or a control that does not answer.
        std::vector<Ref<Component>> handlers;
        Vec2 start, position;
    };

    void press(const Touch& touch);
    void grab(Object& target, int finger, Vec2 position);
    void drag(Grip& grip, const Touch& touch);
    void release(int finger, bool cancelled);
    void releaseLostGrips();
    void tell(const Grip& grip, void (PointerHandler::*hook)(const Pointer&), Vec2 pixelsMoved, bool cancelled) const;
    void turnWheel(const Input& input);

    World& world_;
    std::vector<Canvas*> canvases_;
    std::map<int, Grip> grips_;
};

} // namespace brontar::ui
