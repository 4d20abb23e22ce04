// Touches the screen as a player would. Everything goes through the ordinary input path, and is seen in the next frame.
//
// A widget is named by its object, or by an action it is bound to, with or without the brackets. Of several matches
// the first that can be touched is taken, and one in a scrolling list is scrolled into view.
#pragma once

#include "platform/scene/World.h"

#include <map>
#include <optional>

namespace brontar::playtest {

class Fingers {
public:
    explicit Fingers(World& world) : world_(world) {}

    /// Active and on the screen, even if covered.
    bool onScreen(const std::string& widget) const;
    /// On screen, interactable and not covered.
    bool canTouch(const std::string& widget) const;

    // These throw, saying why, when the widget cannot be touched.

    void tap(const std::string& widget);
    /// Each hold is a finger of its own. Holding what is already held does nothing.
    void press(const std::string& widget);
    /// Holds a slider at `value.x` of its length, or a stick at `value` (-1..1, up positive).
    void drag(const std::string& widget, Vec2 value);
    /// Throws if the widget is not held.
    void release(const std::string& widget);

    // These give false instead, which suits a bot.

    bool tryTap(const std::string& widget);
    bool tryDrag(const std::string& widget, Vec2 value);
    /// Presses or releases, as needed.
    bool hold(const std::string& widget, bool down);

    /// A flick of so many pixels from the middle of the screen, which turns a camera.
    void swipe(Vec2 pixels);

    bool holding(const std::string& widget) const { return held_.contains(widget); }
    void releaseAll();

private:
    struct Target {
        Ref<Object> object;
        /// In pixels.
        Vec2 point;
    };
    struct Hold {
        int id;
        Target target;
    };

    std::optional<Target> reach(const std::string& widget, std::string* whyNot = nullptr) const;
    [[noreturn]] void throwOutOfReach(const std::string& widget) const;
    /// Lifts a finger whose widget has gone from under it.
    bool stillHolding(const std::string& widget);
    void putDown(const std::string& widget, const Target& target);

    World& world_;
    std::map<std::string, Hold> held_;
    /// Well clear of the ids that the `touch` command is given.
    int nextFinger_ = 1'000'000;
};

} // namespace brontar::playtest
