// Fingers, keys and the named axes. The host queues what happens; the game sees it from the start of the next frame.
#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/System.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brontar {

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In pixels from the top left, so y grows downwards.
    Vec2 position{0, 0};
    /// Since the last frame.
    Vec2 delta{0, 0};
    /// It came down on a control or a panel.
    bool onCanvas = false;
};

/// Right and up are positive.
inline constexpr const char* kHorizontalAxis = "Horizontal";
inline constexpr const char* kVerticalAxis = "Vertical";

class Input : public System {
public:
    // The game's side.

    /// In the order they came down. One that has lifted is listed for one last frame.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Keys go by name in any case, spaces aside: "W", "Space", "LeftShift", "Up", "Escape", "RightMouse".
    bool keyHeld(std::string_view name) const;
    /// In this frame.
    bool keyWentDown(std::string_view name) const;
    bool keyWentUp(std::string_view name) const;
    /// From -1 to 1: what an on-screen stick feeds it, plus the steering keys.
    float axis(std::string_view name) const;
    /// W, A, S, D and the arrows as a deflection.
    Vec2 steeringKeys() const { return steering_; }
    /// Where the mouse or the last finger was, in pixels.
    Vec2 pointer() const { return pointer_; }

    // The host's side. A move or lift of a finger that is not down is ignored.

    void touchDown(int finger, Vec2 pixel) { queuedTouches_.push_back({finger, TouchPhase::Began, pixel}); }
    void touchMove(int finger, Vec2 pixel) { queuedTouches_.push_back({finger, TouchPhase::Moved, pixel}); }
    void touchUp(int finger, Vec2 pixel) { queuedTouches_.push_back({finger, TouchPhase::Ended, pixel}); }
    void keyDown(std::string_view name);
    void keyUp(std::string_view name);
    /// The mouse moving with no button down.
    void hover(Vec2 pixel) { pointer_ = pixel; }
    /// A mouse wheel's notches, up positive. They move the scrolling list under the pointer.
    void turnWheel(float notches) { queuedWheel_ += notches; }
    /// Lets go of every finger and key without a click, as when the window is lost.
    void cancelAll();

    // The canvas's side.

    /// Every change of this frame in order, so that even a tap shorter than a frame is seen.
    const std::vector<Touch>& touchEvents() const { return events_; }
    float wheel() const { return wheel_; }
    void markOnCanvas(int finger);
    void feedAxis(const std::string& name, float value) { fedAxes_[name] = value; }

    void beginFrame() override;

private:
    struct KeyChange {
        std::string key;
        bool down;
    };

    void apply(Touch event);
    void applyKeys();

    std::vector<Touch> queuedTouches_, events_, touches_;
    std::vector<KeyChange> queuedKeys_;
    std::set<std::string> held_, wentDown_, wentUp_;
    std::map<std::string, float, std::less<>> fedAxes_;
    Vec2 steering_{0, 0}, pointer_{0, 0};
    float queuedWheel_ = 0, wheel_ = 0;
};

} // namespace brontar
