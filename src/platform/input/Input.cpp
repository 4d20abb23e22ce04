/*
 * Touches, keys and wheel notches wait in queues until beginFrame applies them, so a key's state
 * holds still for a whole frame. Touches are kept in two forms: one entry with the latest state of
 * each finger, and a list of the single events in order.
 */
#include "platform/input/Input.h"

#include "platform/core/NumberText.h"

#include <utility>

namespace brontar {
namespace {

// "Left Shift" and "LeftShift" both become "leftshift", so the host's names and the game's meet.
std::string keyOf(std::string_view name) {
    std::string key = lowerCase(name);
    std::erase(key, ' ');
    return key;
}

bool lifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

} // namespace

bool Input::keyHeld(std::string_view name) const { return !held_.empty() && held_.contains(keyOf(name)); }
bool Input::keyWentDown(std::string_view name) const { return !wentDown_.empty() && wentDown_.contains(keyOf(name)); }
bool Input::keyWentUp(std::string_view name) const { return !wentUp_.empty() && wentUp_.contains(keyOf(name)); }

float Input::axis(std::string_view name) const {
    const auto fed = fedAxes_.find(name);
    const float keys = name == kHorizontalAxis ? steering_.x : name == kVerticalAxis ? steering_.y : 0;
    // A stick at 0.8 with its key held adds up to 1.8 and is cut to 1.
    return std::clamp((fed == fedAxes_.end() ? 0 : fed->second) + keys, -1.0f, 1.0f);
}

void Input::keyDown(std::string_view name) { queuedKeys_.push_back({keyOf(name), true}); }
void Input::keyUp(std::string_view name) { queuedKeys_.push_back({keyOf(name), false}); }

void Input::cancelAll() {
    // Presses still waiting are dropped unseen; only what the game already knows of is then
    // released.
    queuedTouches_.clear();
    queuedKeys_.clear();
    for (const Touch& touch : touches_) queuedTouches_.push_back({touch.finger, TouchPhase::Cancelled, touch.position});
    for (const std::string& key : held_) keyUp(key);
}

void Input::markOnCanvas(int finger) {
    for (Touch& touch : touches_)
        if (touch.finger == finger) touch.onCanvas = true;
}

void Input::beginFrame() {
    events_.clear();
    // Done before the new events are applied, so a finger lifted below stays listed until the next
    // frame.
    std::erase_if(touches_, lifted);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Still;
        touch.delta = {0, 0};
    }
    for (const Touch& event : std::exchange(queuedTouches_, {})) apply(event);
    applyKeys();
    wheel_ = std::exchange(queuedWheel_, 0);
}

void Input::apply(Touch event) {
    const auto touch =
        std::ranges::find_if(touches_, [&](const Touch& down) { return down.finger == event.finger && !lifted(down); });
    if (touch == touches_.end()) {
        if (event.phase != TouchPhase::Began) return;
        touches_.push_back(event);
    } else {
        // A second press of a finger that is already down counts as a move.
        if (event.phase == TouchPhase::Began) event.phase = TouchPhase::Moved;
        event.delta = event.position - touch->position;
        if (event.phase == TouchPhase::Moved && event.delta == Vec2(0)) return;
        touch->position = event.position;
        // The entry gathers the whole frame's movement while each event keeps its own step: moves
        // of 3 and 4 pixels give 7.
        touch->delta += event.delta;
        // A finger that came down in this frame stays Began even if it also moved, so the press is
        // not missed. A lift still overrides it.
        if (lifted(event) || touch->phase != TouchPhase::Began) touch->phase = event.phase;
    }
    pointer_ = event.position;
    events_.push_back(event);
}

void Input::applyKeys() {
    wentDown_.clear();
    wentUp_.clear();
    // With no changes the held keys are as before, so the steering stands.
    if (queuedKeys_.empty()) return;
    for (const auto& [key, down] : std::exchange(queuedKeys_, {})) {
        // A repeated press of a held key is not new. A key pressed and released within one frame
        // shows as gone down and up, but not as held.
        if (down && held_.insert(key).second) wentDown_.insert(key);
        if (!down && held_.erase(key)) wentUp_.insert(key);
    }
    const auto either = [&](const char* letter, const char* arrow) { return float(keyHeld(letter) || keyHeld(arrow)); };
    // Opposite keys cancel out: A and D together give 0.
    steering_ = {either("D", "Right") - either("A", "Left"), either("W", "Up") - either("S", "Down")};
}

} // namespace brontar
