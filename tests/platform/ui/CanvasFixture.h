// A world with one canvas, and fingers to touch it.
#pragma once

#include "platform/ui/Inspection.h"
#include "platform/ui/Ui.h"
#include "support/WorldTest.h"

namespace brontar::ui {

/// Notes down what the controls tell it.
struct Listener : Component {
    void hear(std::string what) { heard.push_back(std::move(what)); }
    void hearValue(float value) { hear(toText(value)); }
    std::vector<std::string> heard;
};

class CanvasTest : public WorldTest {
protected:
    // A click makes the listener hear the widget's own name, so a test can tell from heard() which
    // button was hit.
    Button& button(Object& parent, const std::string& name, const Place& place) {
        auto& made = create(parent, name, place).add<Button>();
        made.onClick = action<&Listener::hear>(listener, name);
        return made;
    }
    // Each of these runs a frame, so the widgets have reacted before the next touch comes.
    void down(int finger, Vec2 pixel) { input.touchDown(finger, pixel), runFrames(); }
    void move(int finger, Vec2 pixel) { input.touchMove(finger, pixel), runFrames(); }
    void up(int finger, Vec2 pixel) { input.touchUp(finger, pixel), runFrames(); }
    /// Within one frame.
    void tap(Vec2 pixel) { input.touchDown(0, pixel), up(0, pixel); }
    // Hands the notes over and leaves the list empty, so that each expectation covers just what
    // came since the last call.
    std::vector<std::string> heard() { return std::exchange(listener.heard, {}); }

    // The middle of a screen of 1280 by 720, where widgets placed with centred() lie.
    static constexpr Vec2 kMiddle{640, 360};
    Input& input = world.use<Input>();
    Object& canvas = world.create("Canvas").add<Canvas>().object();
    Listener& listener = world.create("Listener").add<Listener>();
};

} // namespace brontar::ui
